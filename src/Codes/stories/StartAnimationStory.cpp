/*
 * Starts a story's animation when its starter is clicked. InitGame looks up both elements and
 * connects them with a click listener.
 */
#include "Codes/stories/StartAnimationStory.h"

#include "framework/Common.h"
#include "framework/FoundElements.h"
#include "runtime/events/Event.h"

namespace tadpole {

namespace {

constexpr const char* kAnimation = "mc";
constexpr const char* kStarter = "a1";

}  // namespace

ElementNeeds StartAnimationStory::elements() {
    ElementNeeds needs;
    needs.add(kAnimation, 2);  // the animation plays from frame 2
    needs.add(kStarter, ElementKind::Any);
    return needs;
}

void StartAnimationStory::InitGame() {
    const FoundElements found(*this, elements());
    found.report(*this);
    mc = found.clip(kAnimation);
    listeners.add(found.element(kStarter), rt::events::Click, [this](rt::Event&) {
        common.PlayGameSd(false);
        // Goes to frame 2 at each click, so clicking while the animation runs starts it over.
        if (mc) mc->gotoAndPlay(2);
    });
}

}  // namespace tadpole
