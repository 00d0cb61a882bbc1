#include "framework/wrong.h"

#include "framework/Elements.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {
constexpr int lastFrame = 82;
}

void wrong::constructed() {
    if (totalFrames() < lastFrame)
        contentProblem(*this, "clip wrong has " + std::to_string(totalFrames()) +
                                  " frames; it removes itself on frame 82");
    addFrameScript(lastFrame, [this] {
        stop();
        auto self = weak_from_this().lock();
        if (!self || !parent()) return;
        parent()->removeChild(self);
        // Released on the next turn, not inside the tick that is running its script.
        rt::runtime().clock.post([self] {});
    });
}

}  // namespace tadpole
