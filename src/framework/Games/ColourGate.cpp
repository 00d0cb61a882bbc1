/*
 * Holds a mechanic back until its colour picker is clicked. Install starts the prompt and listens
 * for that click, which opens the gate and stops the prompt; Admits repeats the reminder while the
 * gate is shut.
 */
#include "framework/Games/ColourGate.h"

#include "framework/Elements.h"

namespace tadpole {

void ColourGate::Install(const rt::DisplayObjectPtr& picker, rt::DisplayObject* screen,
                         const std::string& who, const std::string& what) {
    // Drops the previous picker's listener and prompt, so Install can be called again.
    listeners.clear();
    prompt.Stop();
    open = !picker;
    if (!picker) {
        if (screen)
            contentProblem(*screen,
                           who + ": no colour picker, so " + what + " needs no colour chosen");
        return;
    }
    prompt.Start(picker, screen);
    listeners.add(picker, rt::events::Click, [this](rt::Event&) {
        open = true;
        prompt.Stop();
    });
}

bool ColourGate::Admits() const {
    if (!open) prompt.Remind();
    return open;
}

}  // namespace tadpole
