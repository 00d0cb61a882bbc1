/*
 * Drives a DrawingBoard with pointer input on a small stage built from plain rectangles, and reads
 * back its strokes, its settings and the frames of its tools. A test builds the screen with
 * addScreen and then calls InitDrawWithTools, which finds the tools by name and moves the board
 * picture into a layer of its own. Strokes grow with pointer moves, while the pen's place and
 * visibility are brought up to date when the stage ticks. Requests to show or hide the pointer
 * arrive at the stage as events and are logged in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/Pointer.h"
#include "RectSymbol.h"
#include "framework/CustomEvent.h"
#include "framework/Games/DrawingBoard.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"

namespace {

using tadpole::DrawingBoard;

// An 800x600 screen: the board covers (100,100)-(500,400); the palette (four
// 40x40 swatches in a row) lies over its top right corner at (400,100); the
// thickness buttons sit below the board; the pen has six frames.
class DrawingBoardTest : public ::testing::Test {
  protected:
    DrawingBoardTest() {
        runtime.stage = std::make_shared<rt::Stage>(800, 600);
        rt::MovieData data;
        data.symbols["Board"] = frameworktest::rectSymbol("Board", 1, 400, 300);
        data.symbols["Swatch"] = frameworktest::rectSymbol("Swatch", 2, 40, 40);
        data.symbols["Pen"] = frameworktest::rectSymbol("Pen", 6, 10, 10);
        // Draws nothing and serves as a holder, so that only the children of the palette and the
        // region take up space.
        data.symbols["Empty"] = frameworktest::rectSymbol("Empty", 1, 0, 0);
        movie = std::make_shared<rt::Movie>(std::make_shared<rt::MovieData>(std::move(data)),
                                            "test/draw.movie");
        screen->setMovie(movie);
        runtime.stage->addChild(screen);
        // Takes child index 0, which is why the drawing layer is expected at index 1 by default.
        screen->addChild(element("Empty", "background", 0, 0));
    }

    rt::ClipPtr element(const char* symbol, const std::string& name, double x, double y) {
        return frameworktest::placedInstance(*movie, symbol, name, x, y);
    }
    // The order of adding is the stacking order: the palette has to come after the board to lie
    // over its corner. Without tools only the board and the pen are there. Palette names count
    // from 0, thickness names from 1.
    void addScreen(bool withTools = true) {
        screen->addChild(element("Board", "mcBoard", 100, 100));
        if (withTools) {
            auto palette = element("Empty", "mcColorBoard", 400, 100);
            for (int i = 0; i < 4; ++i)
                palette->addChild(element("Swatch", "btnC" + std::to_string(i), 40.0 * i, 0));
            screen->addChild(palette);
            auto region = element("Empty", "region", 100, 450);
            for (int i = 1; i <= 4; ++i)
                region->addChild(element("Swatch", "btnL" + std::to_string(i), 50.0 * i, 0));
            screen->addChild(region);
        }
        screen->addChild(element("Pen", "mcPen", 0, 0));
        runtime.stage->addEventListener(tadpole::CustomEvent::ShowMouse,
                                        [this](rt::Event&) { heard.push_back("show"); });
        runtime.stage->addEventListener(tadpole::CustomEvent::HideMouse,
                                        [this](rt::Event&) { heard.push_back("hide"); });
    }

    // Walks a dotted path such as region.btnL3 one child at a time and gives null as soon as a
    // step is missing or is not a clip. On the last step dot is npos, and substr cuts the
    // oversized length at the end of the string.
    rt::ClipPtr find(const std::string& path) const {
        rt::ClipPtr at = screen;
        std::size_t start = 0;
        while (at) {
            const std::size_t dot = path.find('.', start);
            at = at->childAs<rt::Clip>(path.substr(start, dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return at;
    }
    // The path must exist, as the result of find is used unchecked.
    int frameOf(const std::string& path) const { return find(path)->currentFrame(); }
    std::vector<int> paletteFrames() const {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i) out.push_back(frameOf("mcColorBoard.btnC" + std::to_string(i)));
        return out;
    }
    void click(const std::string& path) {
        // (20, 20) is the middle of a 40x40 swatch, so this suits the palette and thickness
        // buttons only.
        testsupport::tapAt(*runtime.stage, find(path)->localToGlobal({20, 20}));
    }
    void drag(const std::vector<rt::Point>& path) { testsupport::dragAlong(*runtime.stage, path); }
    // Usable only after the board has been set up, when there is a stroke shape to read.
    const std::vector<rt::Shape::Stroke>& strokes() const { return board.Strokes()->strokes(); }

    rt::Runtime runtime;
    std::shared_ptr<rt::Movie> movie;
    std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();
    std::vector<std::string> heard;
    // Declared last and so destroyed first, while the screen and the runtime it works on still
    // exist.
    DrawingBoard board;
};

TEST_F(DrawingBoardTest, EachMoveAddsASegmentInBlackFivePixelsWide) {
    addScreen();
    board.InitDrawWithTools(screen.get());
    ASSERT_EQ(board.BoardLayer()->parent(), screen.get());
    EXPECT_EQ(screen->childIndex(*board.BoardLayer()), 1);
    // find looks among the screen's direct children, and the picture now sits one level deeper.
    EXPECT_EQ(find("mcBoard"), nullptr) << "the board picture moved into the layer";
    EXPECT_EQ(board.BoardLayer()->childIndex(*board.Strokes()), 1) << "strokes over the picture";

    // The press gives the first point and each move adds one, so four positions make one stroke of
    // four points.
    drag({{150, 150}, {160, 150}, {170, 170}, {200, 200}});
    ASSERT_EQ(strokes().size(), 1u);
    EXPECT_EQ(strokes()[0].points,
              (std::vector<rt::Point>{{150, 150}, {160, 150}, {170, 170}, {200, 200}}));
    EXPECT_EQ(strokes()[0].thickness, 5);
    EXPECT_EQ(strokes()[0].color, 0x000000u);
    EXPECT_EQ(frameOf("mcPen"), 1);
    runtime.stage->pointerMove({250, 250});  // released: moves draw nothing
    EXPECT_EQ(strokes()[0].points.size(), 4u);
}

struct StrokeCase {
    const char* name;
    std::vector<rt::Point> path;  // pressed at the first point, released at the last
    // Counts the press itself, so a stroke with one move has 2.
    std::size_t points;           // points of the first stroke, 0 for none
};

void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class DrawingBoardStrokes : public DrawingBoardTest,
                            public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(DrawingBoardStrokes, StrokeEndsWhereThePenMayNotBe) {
    addScreen();
    board.InitDrawWithTools(screen.get());
    drag(GetParam().path);
    // With no stroke there is no element 0 to read, so that case counts as 0 points.
    EXPECT_EQ(strokes().empty() ? 0u : strokes()[0].points.size(), GetParam().points);
    EXPECT_LE(strokes().size(), 1u) << "nothing resumes without a new press";
}

// The board ends at x 500 and the palette starts at x 400, so 600 and 410 each end a stroke that
// had 2 points, and the later return adds nothing. When creeping, x 100 is the edge itself and
// still counts, while 98 is outside, which leaves 3.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawingBoardStrokes,
    ::testing::Values(
        StrokeCase{"press off the board", {{50, 50}, {150, 150}, {200, 200}}, 0},
        StrokeCase{"off and back on", {{150, 150}, {200, 150}, {600, 150}, {210, 160}}, 2},
        StrokeCase{"into the palette", {{350, 120}, {390, 120}, {410, 120}, {300, 300}}, 2},
        // Along its own edge, half a width at a time: stays on the board.
        StrokeCase{"creeping off the edge",
                   {{110, 200}, {102, 200}, {100, 200}, {98, 200}, {96, 200}},
                   3}));

TEST_F(DrawingBoardTest, PenFollowsEachFrameAndThePointerIsAskedForOncePerChange) {
    addScreen();
    board.InitDrawWithTools(screen.get());
    runtime.stage->pointerMove({200, 300});
    // The pointer position is sampled on a tick, not on the move. The second tick changes nothing
    // and must not ask for the pointer to be hidden again.
    runtime.stage->tick();
    runtime.stage->tick();
    auto pen = find("mcPen");
    EXPECT_TRUE(pen->visible());
    EXPECT_EQ(pen->x(), 200);
    // The last child is drawn on top, so the pen is above the strokes and the tools.
    EXPECT_EQ(screen->childIndex(*pen), screen->numChildren() - 1);
    EXPECT_EQ(board.MouseX(), 200);
    EXPECT_EQ(heard, (std::vector<std::string>{"hide"}));

    // This point lies inside the board's rectangle too; the palette on top of it wins.
    runtime.stage->pointerMove({410, 110});  // over the palette
    runtime.stage->tick();
    EXPECT_FALSE(pen->visible());
    pen->setVisible(true);  // even shown over a swatch, the pen takes no click
    // The target is the shape inside the swatch, so the name is read from its parent.
    EXPECT_EQ(runtime.stage->pointerTarget({412, 112})->parent()->name(), "btnC0");
    pen->setVisible(false);
    // The pointer has not moved, but with the palette hidden the same point counts as board again,
    // which accounts for the second hide in the log.
    find("mcColorBoard")->setVisible(false);  // a hidden palette does not count
    runtime.stage->tick();
    EXPECT_TRUE(pen->visible());
    runtime.stage->pointerMove({700, 500});  // off the board
    runtime.stage->tick();
    EXPECT_FALSE(pen->visible());
    EXPECT_EQ(heard, (std::vector<std::string>{"hide", "show", "hide", "show"}));

    // A stroke still open when a frame finds the pointer off the board ends there.
    runtime.stage->pointerMove({150, 150});
    // Here the pointer is on the board, so the tick leaves the stroke open until the release
    // closes it.
    runtime.stage->pointerDown({150, 150});
    runtime.stage->tick();
    EXPECT_TRUE(board.Drawing());
    runtime.stage->pointerUp({150, 150});
    EXPECT_FALSE(board.Drawing());
}

TEST_F(DrawingBoardTest, ToolsSetTheStrokeAndRestartKeepsOnlyTheThickness) {
    addScreen();
    board.InitDrawWithTools(screen.get());
    EXPECT_EQ(frameOf("region.btnL1"), 2);
    // The stored index counts from 0 though the names count from 1: btnL3 carries 2, the value
    // SelectedThick gives after the click below.
    EXPECT_EQ(find("region.btnL3")->prop("belong").asInt(), 2);
    click("region.btnL3");
    click("mcColorBoard.btnC2");
    EXPECT_EQ(board.CrtSize(), 10);
    EXPECT_EQ(board.SelectedThick(), 2);
    EXPECT_EQ(frameOf("region.btnL1"), 1);
    EXPECT_EQ(frameOf("region.btnL3"), 2);
    EXPECT_EQ(board.CrtColor(), 0x0066FFu);
    // The pen shows frame 1 for the plain black start and otherwise the palette index plus 2:
    // colour 2 gives frame 4, colour 3 gives frame 5.
    EXPECT_EQ(frameOf("mcPen"), 4);
    EXPECT_EQ(paletteFrames(), (std::vector<int>{1, 1, 2, 1}));
    drag({{150, 150}, {250, 250}});
    ASSERT_EQ(strokes().size(), 1u);
    EXPECT_EQ(strokes()[0].color, 0x0066FFu);
    EXPECT_EQ(strokes()[0].thickness, 10);

    board.Restart();
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(board.CrtSize(), 10);
    EXPECT_EQ(board.CrtColor(), 0x000000u);
    // Index 0 here does not mean that the first swatch is chosen: all four stay on frame 1 and the
    // colour is black.
    EXPECT_EQ(board.SelectedColor(), 0);
    EXPECT_EQ(frameOf("mcPen"), 1);
    EXPECT_EQ(paletteFrames(), (std::vector<int>{1, 1, 1, 1})) << "no colour looks chosen";
}

TEST_F(DrawingBoardTest, DefaultColourAndLayerPosition) {
    addScreen();
    // Position -1 puts the layer on top of everything else, and 3 makes btnC3 the default colour.
    board.InitDrawWithTools(screen.get(), -1, 3);
    EXPECT_EQ(screen->childIndex(*board.BoardLayer()), screen->numChildren() - 1);
    EXPECT_EQ(paletteFrames(), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(frameOf("mcPen"), 5);
    click("mcColorBoard.btnC0");
    // With a default colour set, Restart returns to it and not to black, and its swatch and pen
    // frame follow.
    board.Restart();
    EXPECT_EQ(board.CrtColor(), 0x00FF00u);
    EXPECT_EQ(paletteFrames(), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(frameOf("mcPen"), 5);
}

TEST_F(DrawingBoardTest, WorkStopsOffTheDisplayAndAfterUnableDraw) {
    addScreen();
    board.InitDrawWithTools(screen.get());
    // Only the display link is cut; the board keeps its setup, so adding the screen again below is
    // enough to resume drawing.
    runtime.stage->removeChild(screen);
    runtime.stage->pointerMove({200, 200});
    runtime.stage->tick();
    EXPECT_EQ(board.MouseX(), 0) << "no sampling off the display";
    EXPECT_TRUE(heard.empty());

    runtime.stage->addChild(screen);  // shown again: the board works again
    drag({{150, 150}, {160, 160}});
    EXPECT_EQ(strokes().size(), 1u);

    // Drops what was logged so far, so that only the request made by UnableDraw is counted.
    heard.clear();
    board.UnableDraw();
    EXPECT_EQ(heard, (std::vector<std::string>{"show"}));
    EXPECT_TRUE(strokes().empty());
    // After UnableDraw neither a drag nor a tick may have any effect, even though the screen is
    // still shown.
    drag({{150, 150}, {160, 160}});
    runtime.stage->tick();
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(DrawingBoardTest, MissingToolsAreTracedAndTheBoardStillDraws) {
    // A board that was never set up must accept this call without a screen.
    DrawingBoard unset;
    unset.MouseVisible(false);  // no screen: nothing to announce from
    addScreen(/*withTools=*/false);
    // Colour 9 is not in the palette, so the default falls back to -1, meaning none, and drawing
    // still works.
    board.InitDrawWithTools(screen.get(), 1, 9);
    EXPECT_TRUE(runtime.trace.contains("test/draw.movie: missing element mcColorBoard"));
    EXPECT_TRUE(runtime.trace.contains("test/draw.movie: missing element region"));
    EXPECT_TRUE(runtime.trace.contains("no palette colour 9"));
    EXPECT_EQ(board.DefaultColor(), -1);
    drag({{150, 150}, {160, 160}});
    EXPECT_EQ(strokes().size(), 1u);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
