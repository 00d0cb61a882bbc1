/*
 * Tests Print_Jump and Print_JumpV3, where painting moves an element to a frame and the key lists
 * the expected frames. Frame 1 is uncoloured and colour c shows frame c + 2, so colour 0 gives
 * frame 2 and colour 3 gives frame 5. The fixture builds paint and palette elements in memory, the
 * tests click them through the stage, and the frames then show both what was painted and which
 * colour is chosen. V3 adds a mode in which painting waits for the first palette click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BoxSymbol.h"
#include "framework/Games/Print_Jump.h"
#include "framework/Games/Print_JumpV3.h"
#include "runtime/host/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"

namespace {

using tadpole::Print_Jump;
using tadpole::Print_JumpV3;

// Both the box size and the basis of the click position, so the two cannot drift apart.
constexpr double kSize = 40;

// A screen on the stage with paint elements (7 frames: uncoloured and five
// colours) in one row and palette elements (2 frames) in another.
class PrintJumpTest : public ::testing::Test {
  protected:
    // The screen must be on the stage for pointer events to reach its elements. The movie path
    // given here is the name under which the content is known.
    PrintJumpTest() {
        runtime.stage = std::make_shared<rt::Stage>(1280, 720);
        runtime.stage->addChild(screen);
        rt::MovieData data;
        data.symbols["Paint"] = frameworktest::boxSymbol("Paint", 7, kSize);
        data.symbols["Swatch"] = frameworktest::boxSymbol("Swatch", 2, kSize);
        movie = std::make_shared<rt::Movie>(std::make_shared<rt::MovieData>(std::move(data)),
                                            "test/game.movie");
    }

    void addElements(const std::string& prefix, int n, const char* symbol, double y,
                     int skip = -1) {
        for (int i = 0; i < n; ++i) {
            // A skipped element leaves a gap: the others keep their number and place, as they
            // would if the content lacked one.
            if (i == skip) continue;
            auto e = movie->newInstanceOfSymbol(symbol);
            e->setName(prefix + std::to_string(i));
            e->setPosition(100 + 100.0 * i, y);
            // These clips have several frames and would otherwise play on, making the frame checks
            // depend on timing.
            e->stop();
            screen->addChild(e);
        }
    }
    // The palette prefix is variable because the V3 tests name their elements btnC.
    void addScreen(int paints, int colours, const std::string& palette = "color") {
        addElements("btn", paints, "Paint", 400);
        addElements(palette, colours, "Swatch", 600);
    }

    rt::ClipPtr el(const std::string& name) const { return screen->childAs<rt::Clip>(name); }
    // Needs an existing element; a name left out of the screen would give a null pointer here.
    int frameOf(const std::string& name) const { return el(name)->currentFrame(); }
    std::vector<int> frames(const std::string& prefix, int n) const {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(frameOf(prefix + std::to_string(i)));
        return out;
    }

    void click(const std::string& name) {
        auto e = el(name);
        // Aims at the centre, taking the element's position as the corner of its box.
        const rt::Point p{e->x() + kSize / 2, e->y() + kSize / 2};
        runtime.stage->pointerMove(p);
        runtime.stage->pointerDown(p);
        runtime.stage->pointerUp(p);
    }

    rt::Runtime runtime;
    std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Movie> movie;
};

TEST_F(PrintJumpTest, PaintingBeforeAnyPaletteUsesColourZero) {
    addScreen(2, 3);
    Print_Jump game;
    game.InitGame("btn", 2, 3, {2, 1}, screen.get());
    EXPECT_EQ(frames("color", 3), (std::vector<int>{2, 1, 1}));
    // With colour 0 chosen from the start, btn0 goes to frame 2, and the untouched btn1 matches
    // its key entry of 1.
    click("btn0");
    EXPECT_EQ(frames("btn", 2), (std::vector<int>{2, 1}));
    // Painting must leave the clip stopped on its colour, or it would run on to the next one.
    EXPECT_FALSE(el("btn0")->isPlaying());
    EXPECT_TRUE(game.Check());
}

TEST_F(PrintJumpTest, PaletteChoosesByItsNameAndRestartReturnsToColourZero) {
    addScreen(3, 4);
    Print_Jump game;
    game.InitGame("btn", 3, 4, {5, 1, 1}, screen.get());
    click("color3");
    EXPECT_EQ(game.CrtColor(), 3);
    EXPECT_EQ(frames("color", 4), (std::vector<int>{1, 1, 1, 2}));
    click("btn0");
    click("btn1");
    click("color1");
    click("btn1");  // recoloured
    // btn0 has colour 3 on frame 5; btn1 was first the same and then took colour 1, frame 3.
    EXPECT_EQ(frames("btn", 3), (std::vector<int>{5, 3, 1}));

    game.Restart();
    EXPECT_EQ(game.CrtColor(), 0);
    EXPECT_EQ(frames("color", 4), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(frames("btn", 3), (std::vector<int>{1, 1, 1}));
    // Painted without choosing a colour, which shows that colour 0 is really in use again.
    click("btn2");
    EXPECT_EQ(frameOf("btn2"), 2);
}

TEST_F(PrintJumpTest, ColourComesFromTheElementsOwnNameAtClickTime) {
    addScreen(1, 2);
    Print_Jump game;
    game.InitGame("btn", 1, 2, {6}, screen.get());
    // Renamed after InitGame, so a number remembered from the setup would give colour 1 and not 4.
    el("color1")->setName("color4");
    click("color4");
    EXPECT_EQ(game.CrtColor(), 4);
    // Only color0 is read, as color1 can no longer be found by that name; its highlight has gone,
    // so the click did change the choice.
    EXPECT_EQ(frames("color", 1), (std::vector<int>{1}));
    click("btn0");
    // Colour 4 gives frame 4 + 2 = 6, the key's single entry.
    EXPECT_TRUE(game.Check());
}

TEST_F(PrintJumpTest, KeyGivenToCheckStaysInForce) {
    addScreen(2, 2);
    Print_Jump game;
    game.InitGame("btn", 2, 2, {1, 1}, screen.get());
    click("color1");
    click("btn1");
    EXPECT_FALSE(game.Check());
    // Colour 1 put btn1 on frame 3, so {1, 3} matches where the stored {1, 1} did not.
    EXPECT_TRUE(game.Check({1, 3}));
    EXPECT_TRUE(game.Check()) << "the given key replaced the stored one";
    EXPECT_TRUE(game.CheckV2());
    game.Restart();
    // After the restart both elements are on frame 1, which the first key {1, 1} would accept. The
    // failure shows that {1, 3} is still in force.
    EXPECT_FALSE(game.Check());
}

struct V2Case {
    std::vector<int> key;
    // Its length sets the number of elements, so a key can be made shorter than the screen.
    std::vector<int> colours;  // colour painted on each element, -1 for none
    bool check, checkV2;
};

// The rows have no name, so a failure message prints their two lists to identify them.
void PrintTo(const V2Case& c, std::ostream* os) {
    *os << "key";
    for (int k : c.key) *os << ' ' << k;
    *os << ", colours";
    for (int k : c.colours) *os << ' ' << k;
}

class PrintJumpCheckV2 : public PrintJumpTest, public ::testing::WithParamInterface<V2Case> {};

// CheckV2 takes -2 as "some colour, whichever it is". Check gives it no such meaning and compares
// it as a frame number, which no element can have.
TEST_P(PrintJumpCheckV2, MinusTwoDemandsAnyColour) {
    const V2Case& c = GetParam();
    const int n = static_cast<int>(c.colours.size());
    addScreen(n, 5);
    Print_Jump game;
    game.InitGame("btn", n, 5, c.key, screen.get());
    for (int i = 0; i < n; ++i) {
        // A negative entry leaves the element unpainted on frame 1.
        if (c.colours[i] < 0) continue;
        click("color" + std::to_string(c.colours[i]));
        click("btn" + std::to_string(i));
    }
    EXPECT_EQ(game.CheckV2(), c.checkV2);
    EXPECT_EQ(game.Check(), c.check);
}

// In the fourth row, colour 3 satisfies -2 and colour 2 gives frame 4 as asked, so CheckV2 passes
// and Check fails. In the fifth, the second element is on frame 5 and both fail. The last key
// covers one of two elements: its entry matches, yet both checks fail.
INSTANTIATE_TEST_SUITE_P(Table, PrintJumpCheckV2,
                         ::testing::Values(V2Case{{-2, 1}, {-1, -1}, false, false},
                                           V2Case{{-2, 1}, {0, -1}, false, true},
                                           V2Case{{-2, 1}, {4, -1}, false, true},
                                           V2Case{{-2, 4}, {3, 2}, false, true},
                                           V2Case{{-2, 4}, {3, 3}, false, false},
                                           V2Case{{3, 1}, {1, -1}, true, true},
                                           V2Case{{3}, {1, -1}, false, false}));  // short key

TEST_F(PrintJumpTest, MissingElementsAreTracedAndFailOnlyTheirEntry) {
    addElements("btn", 3, "Paint", 400, /*skip=*/2);
    addElements("color", 2, "Swatch", 600, /*skip=*/1);
    Print_Jump game;
    game.InitGame("btn", 3, 2, {2, 2, 2}, screen.get());
    EXPECT_TRUE(runtime.trace.contains("missing element btn2"));
    EXPECT_TRUE(runtime.trace.contains("missing element color1"));
    click("btn0");
    click("btn1");
    EXPECT_EQ(frames("btn", 2), (std::vector<int>{2, 2}));
    // The list keeps a null in the missing place, so positions in it still line up with the key's
    // entries.
    ASSERT_EQ(game.Btns().size(), 3u);
    EXPECT_EQ(game.Btns()[2], nullptr);
    // btn0 and btn1 are both on frame 2 as asked, so the failure comes from the missing third
    // element.
    EXPECT_FALSE(game.Check());
    EXPECT_FALSE(game.CheckV2());
}

// Follows the disabled mode from the start, through a restart, to the first palette click, and
// then checks that a later restart does not bring it back.
TEST_F(PrintJumpTest, V3DisabledAtStartWaitsForAColourThenStaysEnabled) {
    addScreen(2, 2, "btnC");
    // Set before InitGame to show that a disabled start leaves the highlights alone, where an
    // enabled one would select colour 0.
    el("btnC1")->gotoAndStop(2);  // whatever the content shows at start stays
    Print_JumpV3 game;
    game.InitGame("btn", 2, 2, {3, 1}, screen.get(), "btnC", false);
    EXPECT_FALSE(game.IsColor());
    EXPECT_EQ(frames("btnC", 2), (std::vector<int>{1, 2}));
    click("btn0");
    EXPECT_EQ(frames("btn", 2), (std::vector<int>{1, 1})) << "painting is disabled";
    game.Restart();
    EXPECT_EQ(frames("btnC", 2), (std::vector<int>{1, 2})) << "restart while disabled";

    // The first palette click both chooses its colour and enables painting, so the next click on
    // btn0 gives frame 3.
    click("btnC1");
    EXPECT_TRUE(game.IsColor());
    EXPECT_EQ(frames("btnC", 2), (std::vector<int>{1, 2}));
    click("btn0");
    EXPECT_TRUE(game.Check());

    game.Restart();
    EXPECT_TRUE(game.IsColor()) << "enabled for good";
    EXPECT_EQ(game.CrtColor(), 0);
    // This restart does select colour 0, unlike the earlier one while painting was disabled.
    EXPECT_EQ(frames("btnC", 2), (std::vector<int>{2, 1}));
    EXPECT_EQ(frames("btn", 2), (std::vector<int>{1, 1}));
    click("btn1");
    EXPECT_EQ(frameOf("btn1"), 2);
}

// Leaves out the last argument, so colour 0 is highlighted at once and btn0 can be painted without
// a palette click.
TEST_F(PrintJumpTest, V3EnabledByDefaultBehavesLikePrintJump) {
    addScreen(1, 2, "btnC");
    Print_JumpV3 game;
    game.InitGame("btn", 1, 2, {2}, screen.get(), "btnC");
    EXPECT_EQ(frames("btnC", 2), (std::vector<int>{2, 1}));
    click("btn0");
    EXPECT_TRUE(game.Check());
}

}  // namespace
