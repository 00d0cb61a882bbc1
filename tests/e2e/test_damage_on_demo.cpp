// The demo volume played at random, each frame drawn twice: only where the
// damage tracker says, and whole. Real screens stack a game over its menu
// over the home screen, with opaque backdrops, translucent tints, glows and
// growing lines, which the small fixtures of the renderer tests do not.
#include <gtest/gtest.h>

#include <string>

#include "DemoFixture.h"
#include "runtime/host/Monkey.h"
#include "runtime/render/DamageTracker.h"
#include "runtime/render/SoftwareRenderer.h"

namespace {

class DamageOnDemo : public DemoTest {};

TEST_F(DamageOnDemo, RandomPlayDrawsWhatAWholeRedrawDraws) {
    // Not the stage's size nor a whole multiple of it, with bands above and
    // below: pictures are filtered and damage meets the letterbox.
    constexpr int width = 1000, height = 600;
    rt::Monkey monkey(h, {.seed = 11});
    rt::DamageTracker tracker;
    rt::SoftwareRenderer partial, whole;
    for (int event = 0; event < 300; ++event) {
        monkey.playRandom();
        ASSERT_EQ(monkey.fault(), "");
        const auto damaged = tracker.update(h.stage(), width, height);
        partial.renderDamaged(h.stage(), width, height, damaged);
        whole.render(h.stage(), width, height);
        ASSERT_EQ(partial.pixels().size(), whole.pixels().size());
        for (std::size_t i = 0; i < whole.pixels().size(); ++i)
            ASSERT_EQ(partial.pixels()[i], whole.pixels()[i])
                << "event " << event << ", pixel " << i % width << "," << i / width;
    }
}

}  // namespace
