#pragma once
#include <functional>

#include "framework/Games/Listeners.h"
#include "runtime/display/DisplayObject.h"

namespace tadpole {

// Mechanics whose pictures wait until the child has picked a colour: each click
// on the colour picker calls onPicked. A screen without its picker is bad
// content (one trace line naming the screen's movie); its pictures stay shut.
void listenToColourPicker(Listeners& listeners, const rt::DisplayObjectPtr& picker,
                          const rt::DisplayObject* screen, std::function<void()> onPicked);

}  // namespace tadpole
