#include "framework/SilenceToggle.h"

#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"
#include "runtime/events/Event.h"

namespace tadpole {

void wireSilenceToggle(const rt::ClipPtr& button) {
    if (!button) return;
    rt::Clip* b = button.get();  // the listener lives on the button itself
    b->addEventListener(rt::events::Click, [b](rt::Event&) {
        // The stop comes before the move to frame 2 and after the move back
        // to frame 1: what the button's frame 2 starts is heard, while the
        // way back always ends in silence.
        if (b->currentFrame() == 1) {
            rt::runtime().sound.stopAll();
            b->gotoAndStop(2);
        } else {
            b->gotoAndStop(1);
            rt::runtime().sound.stopAll();
        }
    });
}

}  // namespace tadpole
