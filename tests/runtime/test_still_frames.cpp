#include <gtest/gtest.h>

#include <limits>

#include "core_fixtures.h"

using namespace coretest;
using Strings = std::vector<std::string>;

namespace {

// A stage wired to its clock as the player does: ticks run only while a tick
// would do something.
class StillFramesTest : public ::testing::Test {
  protected:
    StillFramesTest() {
        clock.setFrameRate(10);  // a tick every 100 ms
        clock.setFrameHandler([this] {
            ++ticksRun;
            world.stage->tick();
        });
        clock.setIdleCheck([this] { return world.stage->nothingToTick(); });
    }
    // A root of three frames tracing "f<n>" as they are entered, stopped on frame 1.
    rt::ClipPtr stoppedClip(bool onStage = true) {
        rt::MovieData d;
        d.root = tracingTimeline(3, "f");
        movie = makeMovie(d);
        auto root = world.start(movie, onStage);
        root->stop();
        world.runtime.trace.clear();
        return root;
    }

    World world;
    rt::Clock& clock = world.runtime.clock;
    std::shared_ptr<rt::Movie> movie;
    int ticksRun = 0;
};

TEST_F(StillFramesTest, AStageIsStillOnlyWhileNoClipPlaysOnAndNobodyListensForFrames) {
    auto clip = stoppedClip();
    auto& stage = *world.stage;
    EXPECT_TRUE(stage.nothingToTick());
    clip->play();
    EXPECT_FALSE(stage.nothingToTick());
    clip->gotoAndStop(2);
    EXPECT_TRUE(stage.nothingToTick());
    clip->gotoAndPlay(1);
    EXPECT_FALSE(stage.nothingToTick());

    // Playing off the display counts once the clip joins it, with no call to play.
    stage.removeChild(clip);
    EXPECT_TRUE(stage.nothingToTick());
    stage.addChild(clip);
    EXPECT_FALSE(stage.nothingToTick());
    movie->unload();
    EXPECT_TRUE(stage.nothingToTick());

    // A clip made by code has one frame: playing, it has nowhere to go.
    auto made = std::make_shared<rt::Clip>();
    stage.addChild(made);
    EXPECT_TRUE(made->isPlaying());
    EXPECT_TRUE(stage.nothingToTick());

    auto token = made->addEventListener(rt::events::EnterFrame, [](rt::Event&) {});
    EXPECT_FALSE(stage.nothingToTick());
    made->removeEventListener(token);
    EXPECT_TRUE(stage.nothingToTick());
}

TEST_F(StillFramesTest, AStillScreenCountsItsTicksWithoutRunningThemAndWakesForNothing) {
    stoppedClip();
    EXPECT_EQ(clock.untilNextDue(), std::numeric_limits<double>::infinity());
    clock.setTimeout(450, [] {});
    EXPECT_DOUBLE_EQ(clock.untilNextDue(), 450);
    clock.advanceBy(1000);
    EXPECT_EQ(clock.framesTicked(), 10u);
    EXPECT_EQ(ticksRun, 0);
    clock.advanceFrames(2);
    EXPECT_EQ(clock.framesTicked(), 12u);
    EXPECT_DOUBLE_EQ(clock.now(), 1200);
}

// Started by a handler while the screen is still, a clip moves on the very
// tick it would have moved on had every tick run.
TEST_F(StillFramesTest, AClipStartedWhileStillMovesOnTheNextTick) {
    auto clip = stoppedClip();
    world.stage->addEventListener(rt::events::Press, [&](rt::Event&) { clip->play(); });
    clock.advanceBy(1050);
    world.stage->pointerDown({1, 1});
    clock.advanceBy(40);
    EXPECT_TRUE(world.trace().empty());
    clock.advanceBy(10);  // the tick at 1100
    EXPECT_EQ(world.trace(), (Strings{"f2"}));

    // A timer due with a tick starts its clip in time for that tick.
    clip->gotoAndStop(1);
    world.runtime.trace.clear();
    clock.setTimeout(900, [&] { clip->play(); });  // at 2000
    clock.advanceTo(2000);
    EXPECT_EQ(world.trace(), (Strings{"f2"}));
    EXPECT_EQ(clock.framesTicked(), 20u);
}

// A window host sleeps through a still spell: that is no stall, and what input
// starts after it is timed from the input's own time.
TEST_F(StillFramesTest, ALongStillSpellIsNoStallAndInputAfterItIsTimedFromThen) {
    auto clip = stoppedClip();
    Strings log;
    clock.followRealTime(0);
    clock.passStillTime(60'050);  // a minute asleep, then a press
    clock.setTimeout(500, [&] { log.push_back("500 ms after the press"); });
    clip->play();
    clock.followRealTime(60'050);
    EXPECT_DOUBLE_EQ(clock.now(), 60'050);
    EXPECT_EQ(clock.framesTicked(), 600u);
    EXPECT_TRUE(log.empty());
    for (double ms = 60'060; ms <= 60'550; ms += 10) clock.followRealTime(ms);
    EXPECT_EQ(log, (Strings{"500 ms after the press"}));
    EXPECT_EQ(world.trace(), (Strings{"f2", "f3", "f1", "f2", "f3"}));
}

}  // namespace
