/*
 * Sends pointer events to the stage and counts handler calls to check when a hold ends and when
 * listeners fall silent. An armed watch must react to one release wherever it lands, then disarm
 * itself. Disarming or destroying a watch, or destroying a listener set, must silence its
 * handlers.
 */
#include "FrameworkFixture.h"
#include "framework/Games/Listeners.h"
#include "framework/Games/ReleaseWatch.h"
#include "runtime/display/Shape.h"

namespace frameworktest {

// A piece at (100,100) and a cover stacked above it at (300,100), both 50x50.
class ReleaseWatchTest : public FrameworkTest {
  protected:
    ReleaseWatchTest() {
        piece = square("piece", 100);
        cover = square("cover", 300);
    }
    std::shared_ptr<rt::Clip> square(const std::string& name, double x) {
        auto c = clipOnStage(name);
        auto s = std::make_shared<rt::Shape>();
        // The stroke is 50 thick and centred on y 25, so it covers y 0 to 50 and one line is
        // enough to draw the square.
        s->lineStyle(50, 0x00FF00);
        s->moveTo(0, 25);
        s->lineTo(50, 25);
        c->addChild(s);
        c->setPosition(x, 100);
        return c;
    }
    std::shared_ptr<rt::Clip> piece, cover;
};

TEST_F(ReleaseWatchTest, AReleaseOverAnythingEndsTheHoldOnce) {
    int ends = 0;
    tadpole::ReleaseWatch watch;
    watch.arm([&] { ++ends; });
    player.stage->pointerDown({120, 120});
    player.stage->pointerUp({320, 120});  // over the cover
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(watch.armed());
    player.stage->pointerUp({10, 10});  // over nothing, no longer armed
    EXPECT_EQ(ends, 1);
}

TEST_F(ReleaseWatchTest, DisarmedOrDestroyedWatchesHearNothing) {
    int ends = 0;
    {
        // This watch is destroyed while still armed, so its destructor has to drop the handler
        // before the release below.
        tadpole::ReleaseWatch watch;
        watch.arm([&] { ++ends; });
    }
    tadpole::ReleaseWatch other;
    other.arm([&] { ++ends; });
    other.disarm();
    player.stage->pointerUp({10, 10});
    EXPECT_EQ(ends, 0);
}

TEST_F(ReleaseWatchTest, ListenersGoWithTheirOwner) {
    int clicks = 0;
    {
        tadpole::Listeners owned;
        owned.add(piece, rt::events::Click, [&](rt::Event&) { ++clicks; });
        click(*piece);
        EXPECT_EQ(clicks, 1);
    }
    click(*piece);
    EXPECT_EQ(clicks, 1);
}

}  // namespace frameworktest
