#include "framework/StartOnDisplay.h"

#include "runtime/input/Stage.h"

namespace tadpole {

void StartOnDisplay::arm(rt::DisplayObject& self, std::function<void()> start) {
    if (self.stage()) {
        run(start);
        return;
    }
    // The listener lives on the object that owns this helper, so `this` goes with it.
    token_ = self.addEventListener(rt::events::Added, [this, &self, start](rt::Event&) {
        if (!self.stage()) return;
        self.removeEventListener(token_);
        run(start);
    });
}

void StartOnDisplay::run(const std::function<void()>& start) {
    if (started_) return;
    started_ = true;
    start();
}

}  // namespace tadpole
