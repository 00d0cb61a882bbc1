#include <gtest/gtest.h>

#include "core_fixtures.h"

using namespace coretest;
using Strings = std::vector<std::string>;

namespace {

class ClockTest : public ::testing::Test {
  protected:
    World world;
    rt::Clock& clock = world.runtime.clock;
    Strings log;
    std::function<void()> note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

TEST_F(ClockTest, TurnOrderIsPostedThenDueTimersThenFrame) {
    clock.setFrameRate(10);  // a tick every 100 ms, the first at 100
    clock.setFrameHandler([this] { log.push_back("frame"); });
    clock.setTimeout(100, [this] {
        log.push_back("timer");
        clock.post(note("posted by timer"));  // next turn, after this turn's frame
        clock.setTimeout(0, note("zero timer"));
    });
    clock.setTimeout(50, note("early timer"));
    clock.post(note("posted"));
    EXPECT_TRUE(log.empty());  // never inside the call
    clock.advanceTo(100);
    EXPECT_EQ(
        log, (Strings{"posted", "early timer", "timer", "frame", "posted by timer", "zero timer"}));
    EXPECT_EQ(clock.now(), 100);
}

// With two runtimes alive (two harnesses in one test), a turn of one clock runs
// against that clock's runtime whichever was made current last.
TEST_F(ClockTest, ATurnRunsWithItsOwnRuntimeCurrent) {
    rt::Runtime other;
    rt::setCurrentRuntime(&other);
    clock.post([] { rt::runtime().trace.note("posted"); });
    clock.setTimeout(5, [] { rt::runtime().trace.note("timer"); });
    clock.runPosted();
    clock.advanceBy(10);
    EXPECT_EQ(world.trace(), (Strings{"posted", "timer"}));
    EXPECT_TRUE(other.trace.lines().empty());
    EXPECT_EQ(&rt::runtime(), &other);  // put back after the turn
    rt::setCurrentRuntime(&world.runtime);
}

TEST_F(ClockTest, FrameCounting) {
    clock.setFrameRate(24);
    clock.advanceBy(1000);
    EXPECT_EQ(clock.framesTicked(), 24u);
    clock.advanceFrames(3);
    EXPECT_EQ(clock.framesTicked(), 27u);
    clock.advanceFrames(0);
    EXPECT_EQ(clock.framesTicked(), 27u);
}

// Ten minutes asleep must not replay 14,400 frames (and their sounds) at once.
TEST_F(ClockTest, AfterAStallOnlyThreeFramesRunAndTimersKeepTheirRemainingDelays) {
    clock.setFrameRate(24);  // ticks at 41.7, 83.3, 125, 166.7, 208.3, 250, 291.7 ...
    clock.followRealTime(100);
    EXPECT_EQ(clock.framesTicked(), 2u);  // a short gap is run in full
    EXPECT_EQ(clock.now(), 100);
    clock.setTimeout(500, note("500 ms"));  // due at 600
    clock.setTimeout(200, note("200 ms first"));
    clock.setTimeout(200, note("200 ms second"));
    clock.setTimeout(10, note("10 ms"));

    const double asleep = 10 * 60 * 1000;
    clock.followRealTime(100 + asleep);
    EXPECT_EQ(clock.framesTicked(), 5u);
    EXPECT_DOUBLE_EQ(clock.now(), 5 * 1000.0 / 24);
    EXPECT_EQ(log, (Strings{"10 ms"}));  // due within the three frames run

    // The clock now lags real time by the gap it dropped; the 200 ms timers are
    // due 300 ms after they were set, on the clock, in the order they were set.
    const double lag = 100 + asleep - clock.now();
    clock.followRealTime(lag + 299.5);
    EXPECT_EQ(log, (Strings{"10 ms"}));
    clock.followRealTime(lag + 300.5);
    EXPECT_EQ(log, (Strings{"10 ms", "200 ms first", "200 ms second"}));
    for (double ms = 310.5; ms <= 600.5; ms += 10) clock.followRealTime(lag + ms);  // a live loop
    EXPECT_EQ(log, (Strings{"10 ms", "200 ms first", "200 ms second", "500 ms"}));
    EXPECT_EQ(clock.framesTicked(), 14u);  // 600 ms at 24 fps: nothing more lost
}

TEST_F(ClockTest, WithinATickPlayheadsAndFrameActionsComeBeforePerFrameCallbacks) {
    rt::MovieData d;
    d.root = tracingTimeline(2, "root frame ");
    d.symbols["Kid"] = {"Kid", "", tracingTimeline(2, "kid frame ")};
    d.root.placements = {symbolAt(1, "Kid", "kid", 1, 2)};
    auto root = world.start(makeMovie(d));
    root->addEventListener(rt::events::EnterFrame,
                           [](rt::Event&) { rt::runtime().trace.note("enterFrame"); });
    world.runtime.trace.clear();
    clock.setFrameHandler([this] { world.stage->tick(); });
    clock.advanceFrames(1);
    // Parents advance before their children.
    EXPECT_EQ(world.trace(), (Strings{"root frame 2", "kid frame 2", "enterFrame"}));
}

TEST_F(ClockTest, TimersDropWithTheirOwner) {
    rt::MovieData d;
    auto movie = makeMovie(d);
    auto root = world.start(movie);
    auto released = std::make_shared<rt::Clip>();
    auto inert = std::make_shared<rt::Clip>();
    auto alive = std::make_shared<rt::Clip>();
    clock.setTimeout(10, note("no owner"));
    clock.setTimeout(10, note("movie unloaded"), root);
    clock.setTimeout(10, note("owner released"), released);
    clock.setTimeout(10, note("owner inert"), inert);
    clock.setTimeout(10, note("owner alive"), alive);
    auto cleared = clock.setTimeout(10, note("cleared"));
    clock.clearTimeout(cleared);
    movie->unload();
    released.reset();
    inert->makeInert();
    clock.advanceBy(20);
    EXPECT_EQ(log, (Strings{"no owner", "owner alive"}));
}

// A host sleeps exactly until the clock has something to do.
TEST_F(ClockTest, TellsHowLongUntilTheNextTickTimerOrPostedTask) {
    clock.setFrameRate(10);  // a tick every 100 ms
    EXPECT_DOUBLE_EQ(clock.untilNextDue(), 100);
    clock.setTimeout(30, [] {});
    EXPECT_DOUBLE_EQ(clock.untilNextDue(), 30);
    clock.advanceBy(30);
    EXPECT_DOUBLE_EQ(clock.untilNextDue(), 70);
    clock.post([] {});
    EXPECT_DOUBLE_EQ(clock.untilNextDue(), 0);
}

}  // namespace
