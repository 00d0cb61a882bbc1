/*
 * Draws straight lines from where the pointer was at the start to where it is now, and checks when
 * a line follows, stops or is removed. A drawer needs InitLine with a container first; StartDraw
 * then puts a new shape into the container and listens for stage moves, and StopLine ends the
 * listening but leaves the line. The tests look at the container's children, the drawer's own list
 * of lines and the stage's listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "framework/Games/DrawLine.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/timeline/Clip.h"

namespace {

using tadpole::DrawLine;

// A bare screen on the stage; lines go into it.
class DrawLineTest : public ::testing::Test {
  protected:
    DrawLineTest() {
        runtime.stage = std::make_shared<rt::Stage>(1280, 720);
        runtime.stage->addChild(screen);
    }

    int linesShown() const {
        int n = 0;
        for (auto& c : screen->children())
            if (std::dynamic_pointer_cast<rt::Shape>(c)) ++n;
        return n;
    }

    // The one segment a line shows, if it shows exactly one.
    static std::optional<std::pair<rt::Point, rt::Point>> segment(const rt::Shape& line) {
        // Several strokes or a longer stroke give an empty result, so a line that leaves a trail
        // behind the pointer is caught.
        if (line.strokes().size() != 1 || line.strokes()[0].points.size() != 2) return {};
        return std::make_pair(line.strokes()[0].points[0], line.strokes()[0].points[1]);
    }

    rt::Runtime runtime;
    std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();
};

TEST_F(DrawLineTest, LineFollowsThePointerUntilStoppedThenStays) {
    // Another child goes in first, or the line would be topmost wherever it was inserted.
    screen->addChild(std::make_shared<rt::Clip>());
    DrawLine draw;
    draw.InitLine(3, 0xFF0000, screen.get());
    // The line starts from the pointer position at the time of StartDraw, so the pointer is moved
    // beforehand.
    runtime.stage->pointerMove({100, 200});
    draw.StartDraw();
    auto line = draw.GetCrtLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(screen->children().back(), line) << "a new line is the topmost child";
    EXPECT_FALSE(line->mouseEnabled());

    runtime.stage->pointerMove({150, 260});
    runtime.stage->pointerMove({400, 500});
    auto seg = segment(*line);
    ASSERT_TRUE(seg) << "each move redraws one segment, never a trail";
    EXPECT_EQ(seg->first, (rt::Point{100, 200}));
    EXPECT_EQ(seg->second, (rt::Point{400, 500}));
    EXPECT_EQ(line->strokes()[0].thickness, 3);
    EXPECT_EQ(line->strokes()[0].color, 0xFF0000u);
    EXPECT_EQ(line->strokes()[0].alpha, 1);

    draw.StopLine();
    EXPECT_FALSE(runtime.stage->hasEventListener(rt::events::Move));
    runtime.stage->pointerMove({10, 10});
    EXPECT_EQ(segment(*line)->second, (rt::Point{400, 500}));
    draw.StopLine();  // nothing follows: no effect
}

TEST_F(DrawLineTest, ClearLinesEmptiesEntriesAndClearLastLineDropsOne) {
    DrawLine draw;
    draw.InitLine(2, 0x0000FF, screen.get());
    for (int i = 0; i < 3; ++i) {
        runtime.stage->pointerMove({10.0 * i, 0});
        draw.StartDraw();
        draw.StopLine();
    }
    // This copy of the shared pointer keeps the shape alive, so its parent can be asked for after
    // the removal.
    auto first = draw.TempLines()[0];
    draw.DelLine(first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(draw.TempLines().size(), 3u) << "a deleted line stays listed";
    EXPECT_EQ(linesShown(), 2);

    // Drops the third entry and its shape: of three entries two remain, and as the first was
    // already off the screen, one line is shown.
    draw.ClearLastLine();
    EXPECT_EQ(draw.TempLines().size(), 2u);
    EXPECT_EQ(linesShown(), 1);

    draw.ClearLines();
    EXPECT_EQ(linesShown(), 0);
    ASSERT_EQ(draw.TempLines().size(), 2u) << "entries are emptied, not dropped";
    EXPECT_EQ(draw.TempLines()[1], nullptr);

    draw.InitLine(2, 0x0000FF, screen.get());
    EXPECT_TRUE(draw.TempLines().empty());
}

TEST_F(DrawLineTest, DestroyedWhileFollowingLeavesNoListenerBehind) {
    {
        // The inner scope runs the destructor while the stage lives on.
        DrawLine draw;
        draw.InitLine(3, 0xFF0000, screen.get());
        draw.StartDraw();
        draw.StartDraw();  // a second line takes over the one listener
        EXPECT_TRUE(draw.IsFollowing());
    }
    EXPECT_FALSE(runtime.stage->hasEventListener(rt::events::Move));
    runtime.stage->pointerMove({5, 5});  // must not reach the destroyed drawer
}

// Return to the menu unloads the screen but keeps it alive, hidden, until the
// next screen replaces it: its line must not go on following the pointer.
TEST_F(DrawLineTest, LineOfAnUnloadedScreenStopsFollowing) {
    DrawLine draw;
    draw.InitLine(3, 0xFF0000, screen.get());
    runtime.stage->pointerMove({100, 200});
    draw.StartDraw();
    runtime.stage->pointerMove({300, 300});
    screen->makeInert();
    // Following is asked about only after this move, so the test holds whether makeInert or the
    // move ends it.
    runtime.stage->pointerMove({600, 50});
    EXPECT_FALSE(draw.IsFollowing());
    EXPECT_FALSE(runtime.stage->hasEventListener(rt::events::Move));
    EXPECT_EQ(segment(*draw.GetCrtLine())->second, (rt::Point{300, 300}));
}

TEST_F(DrawLineTest, WithoutContainerNothingIsDrawn) {
    // InitLine has not been called, so StartDraw has no container and makes no line, and the
    // clearing calls meet an empty list.
    DrawLine draw;
    draw.StartDraw();
    EXPECT_FALSE(draw.GetCrtLine());
    EXPECT_FALSE(draw.IsFollowing());
    draw.ClearLastLine();
    draw.ClearLines();
}

}  // namespace
