#pragma once
#include "framework/Games/Listeners.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// `btnIntro` as a silence toggle: each click stops every sound and flips the
// button between frames 1 and 2. It never plays the intro, so a child can
// always quieten a screen whose own sounds are running.
void wireSilenceToggle(const rt::ClipPtr& button, Listeners& listeners);

}  // namespace tadpole
