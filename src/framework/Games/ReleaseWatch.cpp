/*
 * Waits on the stage for one pointer release, then drops its listener and runs the stored
 * callback.
 */
#include "framework/Games/ReleaseWatch.h"

#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"

namespace tadpole {

void ReleaseWatch::arm(std::function<void()> onRelease) {
    disarm();
    auto s = rt::runtime().stage;
    // Without a stage nothing is armed, and onRelease is not kept.
    if (!s) return;
    stage = s;
    callback = std::move(onRelease);
    token = s->addEventListener(rt::events::Release, [this](rt::Event&) {
        // Disarm first: the callback may arm again or destroy the mechanic.
        auto fn = std::move(callback);
        disarm();
        if (fn) fn();
    });
}

void ReleaseWatch::disarm() {
    if (token)
        if (auto s = stage.lock()) s->removeEventListener(token);
    // Reset even when the stage has gone, so that armed() turns false.
    token = {};
    stage.reset();
    callback = nullptr;
}

}  // namespace tadpole
