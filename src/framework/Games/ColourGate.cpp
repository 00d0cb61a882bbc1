/*
 * Connects clicks on the colour picker to a callback through the caller's listener list. Without a
 * picker nothing is connected, and the problem is traced only if a screen was given.
 */
#include "framework/Games/ColourGate.h"

#include "framework/Elements.h"

namespace tadpole {

void listenToColourPicker(Listeners& listeners, const rt::DisplayObjectPtr& picker,
                          const rt::DisplayObject* screen, std::function<void()> onPicked) {
    if (!picker) {
        if (screen) contentProblem(*screen, "no colour picker, so the pictures never react");
        return;
    }
    listeners.add(picker, rt::events::Click, [fn = std::move(onPicked)](rt::Event&) { fn(); });
}

}  // namespace tadpole
