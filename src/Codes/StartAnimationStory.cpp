/*
 * Lets each click on `a1` start the clip `mc` from frame 2; without that clip the handler skips
 * the animation.
 */
#include "Codes/StartAnimationStory.h"

#include "framework/Common.h"
#include "framework/Elements.h"
#include "runtime/events/Event.h"

namespace tadpole {

void StartAnimationStory::InitGame() {
    mc = findClip(*this, "mc");
    listeners.add(findElement(*this, "a1"), rt::events::Click, [this](rt::Event&) {
        common.PlayGameSd(false);
        if (mc) mc->gotoAndPlay(2);
    });
}

}  // namespace tadpole
