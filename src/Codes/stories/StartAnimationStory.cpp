#include "Codes/stories/StartAnimationStory.h"

#include "framework/Common.h"
#include "framework/Elements.h"
#include "runtime/events/Event.h"

namespace tadpole {

namespace {

constexpr const char* kAnimation = "mc";
constexpr const char* kStarter = "a1";

}  // namespace

ElementNeeds StartAnimationStory::elements() {
    ElementNeeds needs;
    needs.add(kAnimation, 2);  // the animation plays from frame 2
    needs.add(kStarter);
    return needs;
}

void StartAnimationStory::InitGame() {
    mc = findClip(*this, kAnimation);
    listeners.add(findElement(*this, kStarter), rt::events::Click, [this](rt::Event&) {
        common.PlayGameSd(false);
        if (mc) mc->gotoAndPlay(2);
    });
}

}  // namespace tadpole
