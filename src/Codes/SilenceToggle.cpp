/*
 * Adds a click listener that flips the button's frame and silences the runtime's sound.
 */
#include "Codes/SilenceToggle.h"

#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"
#include "runtime/events/Event.h"

namespace tadpole {

void wireSilenceToggle(const rt::ClipPtr& button, Listeners& listeners) {
    if (!button) return;
    // Held weakly so the listener does not keep its own button alive; if the button is gone, the
    // click is ignored.
    std::weak_ptr<rt::Clip> weak = button;
    listeners.add(button, rt::events::Click, [weak](rt::Event&) {
        auto b = weak.lock();
        if (!b) return;
        b->gotoAndStop(b->currentFrame() == 1 ? 2 : 1);
        rt::runtime().sound.stopAll();
    });
}

}  // namespace tadpole
