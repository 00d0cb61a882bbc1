/*
 * Exercises the small helpers behind dragging: a watch for the next pointer release, a set of
 * listeners that ends with its owner, and a hold that ties press, drag and release together. Two
 * squares on the stage serve as the dragged piece and as something to release over. Many checks
 * repeat an input after the helper has finished or gone out of scope, since a leftover listener
 * would show itself there.
 */
#include "FrameworkFixture.h"
#include "framework/Games/DragHold.h"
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
        // The square is one thick stroke: 50 wide along y = 25, it covers y from 0 to 50 over its
        // length.
        s->lineStyle(50, 0x00FF00);
        s->moveTo(0, 25);
        s->lineTo(50, 25);
        c->addChild(s);
        c->setPosition(x, 100);
        return c;
    }
    std::shared_ptr<rt::Clip> piece, cover;
};

// The release lands on the cover, not on the piece that was pressed, so listening to the pressed
// piece alone would miss it. Having fired, the watch disarms itself.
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

// The first watch is destroyed while still armed and the second is disarmed by hand; the one
// release afterwards tests both ways out.
TEST_F(ReleaseWatchTest, DisarmedOrDestroyedWatchesHearNothing) {
    int ends = 0;
    {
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

// The press-drag-release every dragging mechanic shares, on the piece and the
// cover above: what it hands its hooks and what it leaves on the stage.
class DragHoldTest : public ReleaseWatchTest {
  protected:
    DragHoldTest() {
        hold.onPress([this](const rt::DisplayObjectPtr& p) { pressed.push_back(p); });
        hold.onDrop([this](const rt::DisplayObjectPtr& p) {
            // The drag is over by the time the piece is handed on.
            EXPECT_EQ(player.stage->dragged(), nullptr);
            dropped.push_back(p);
        });
    }
    rt::Point at(const rt::DisplayObject& e) const { return {e.x(), e.y()}; }

    std::vector<rt::DisplayObjectPtr> pressed, dropped;
    // Declared after the vectors, so it is destroyed before them and its hooks can't write to a
    // vector that has gone.
    tadpole::DragHold hold;
};

TEST_F(DragHoldTest, APressedPieceFollowsByItsGrabPointAndAnyReleaseDropsItOnce) {
    hold.add(piece);
    hold.add(nullptr);  // a piece missing from the content
    player.stage->pointerDown({120, 130});
    EXPECT_EQ(pressed, std::vector<rt::DisplayObjectPtr>{piece});
    EXPECT_TRUE(hold.holding());
    EXPECT_EQ(hold.held(), piece);
    player.stage->pointerMove({330, 140});  // over the cover
    // The grab point is (20, 30) from the piece's origin, so a pointer at (330, 140) puts the
    // origin at (310, 110).
    EXPECT_EQ(at(*piece), (rt::Point{310, 110}));
    player.stage->pointerUp({330, 140});
    EXPECT_EQ(dropped, std::vector<rt::DisplayObjectPtr>{piece});
    EXPECT_FALSE(hold.holding());
    EXPECT_EQ(hold.held(), nullptr);
    player.stage->pointerMove({500, 500});
    player.stage->pointerUp({500, 500});
    EXPECT_EQ(at(*piece), (rt::Point{310, 110}));
    EXPECT_EQ(dropped.size(), 1u);
}

// Covers a piece created in mid-gesture. It has no press of its own, so the press hook stays
// silent, while the release is still reported as a drop. With centred set, the origin sits exactly
// on the pointer.
TEST_F(DragHoldTest, APieceMadeUnderThePointerHangsByItsOriginWithoutAPress) {
    player.stage->pointerMove({400, 300});
    hold.pickUp(piece, /*centred=*/true);
    player.stage->pointerMove({410, 320});
    EXPECT_EQ(at(*piece), (rt::Point{410, 320}));
    player.stage->pointerUp({410, 320});
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(dropped, std::vector<rt::DisplayObjectPtr>{piece});
}

TEST_F(DragHoldTest, EndingFromCodeDropsNothingAndLeavesAnotherDragAlone) {
    hold.add(piece);
    player.stage->pointerDown({120, 130});
    // Ending from code stops the drag but skips the drop hook, and the release that follows is not
    // reported either.
    hold.end();
    EXPECT_EQ(player.stage->dragged(), nullptr);
    player.stage->pointerUp({120, 130});
    EXPECT_TRUE(dropped.empty());

    // Something else (a scrolling panel) took the drag over: not ours to stop.
    player.stage->pointerDown({120, 130});
    // The hold still regards the piece as held although the stage now drags the cover. end()
    // therefore has to stop the stage's drag just when it is the hold's own piece.
    player.stage->startDrag(cover);
    hold.end();
    EXPECT_EQ(player.stage->dragged(), cover);
    player.stage->stopDrag();
    player.stage->pointerUp({120, 130});

    hold.clear();  // the pieces are forgotten
    player.stage->pointerDown({120, 130});
    EXPECT_FALSE(hold.holding());
    player.stage->pointerUp({120, 130});
    EXPECT_TRUE(dropped.empty());
    // Two presses came before clear() and one after it, so the last one reached no hook.
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(ReleaseWatchTest, ADestroyedHoldLetsGoAndHearsNoMore) {
    int drops = 0;
    {
        // A local hold instead of the DragHoldTest member, because its destruction in the middle
        // of a drag is the point.
        tadpole::DragHold hold;
        hold.onDrop([&](const rt::DisplayObjectPtr&) { ++drops; });
        hold.add(piece);
        player.stage->pointerDown({120, 130});
        EXPECT_EQ(player.stage->dragged(), piece);
    }
    EXPECT_EQ(player.stage->dragged(), nullptr);
    player.stage->pointerUp({120, 130});
    player.stage->pointerDown({120, 130});
    EXPECT_EQ(player.stage->dragged(), nullptr);
    EXPECT_EQ(drops, 0);
}

}  // namespace frameworktest
