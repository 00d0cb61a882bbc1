/*
 * Tests two colouring games, Print_Color and Print_Color2, which share the ColorFill base but
 * judge differently. A palette click picks a colour, a region click paints with it, and the
 * region's ans property and tint record the result, which Check compares with a key. An unpainted
 * region reads -1 in the first game and -2 in the second, and negative key entries differ in
 * meaning too. Tables cover judging and faulty content; single tests cover restart, replacement
 * keys and missing elements.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "PaintFixture.h"
#include "framework/Games/Print_Color.h"
#include "framework/Games/Print_Color2.h"

namespace {

using tadpole::ColorFill;
using tadpole::Print_Color;
using tadpole::Print_Color2;

// A colour is known by its position here: btnC1 selects index 1, so a region painted with it has
// ans 1 and tint 0x00FF00.
const std::vector<std::uint32_t> kPalette = {0xFF0000, 0x00FF00, 0x0000FF};

// Regions btn0 ... in one row, palette elements btnC0 ... (2 frames) in another.
class PrintColorTest : public painttest::PaintScreen {
  protected:
    void addColourScreen(int regions, int swatches = 3) { addScreen(regions, swatches, "btnC"); }

    // Steps: "c2" clicks btnC2, "r0" clicks btn0.
    void play(const std::vector<std::string>& steps) {
        // The first letter picks the row and the rest is the element number; anything other than
        // 'c' counts as a region.
        for (const std::string& s : steps) click((s[0] == 'c' ? "btnC" : "btn") + s.substr(1));
    }

    // Reads the answers from the elements themselves, so all n regions must exist on the screen.
    std::vector<int> ans(int n) const {
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(el("btn" + std::to_string(i))->prop("ans").asInt());
        return out;
    }
};

struct FillCase {
    const char* name;
    bool second;  // Print_Color2, else Print_Color
    // An absent key is different from a key of negative entries: the second game then passes only
    // while nothing is coloured.
    std::optional<std::vector<int>> key;
    std::vector<std::string> steps;
    bool check;
    // Its length also sets how many regions the test puts on the screen.
    std::vector<int> ans;
};

// gtest finds this by argument-dependent lookup and prints the name in failure messages in place
// of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

const std::optional<std::vector<int>> kNoKey;

// In the first game a negative entry is not judged. In the second, -1 demands some colour and -2
// demands none: with key {-1, -2}, the steps c2 and r0 give {2, -2} and pass, while r0 and r1 give
// {0, 0} and fail on the second entry.
const FillCase kFillCases[] = {
    {"a region clicked before any palette gets colour 0", false, kNoKey, {"r1"}, true, {-1, 0}},
    {"no key: every region passes", false, kNoKey, {"c2", "r0", "r1"}, true, {2, 2}},
    {"colours matching the key",
     false,
     std::vector<int>{1, -1, 0},
     {"c1", "r0", "c0", "r2"},
     true,
     {1, -1, 0}},
    {"an uncoloured region fails its colour",
     false,
     std::vector<int>{1, -1, 0},
     {"c1", "r0"},
     false,
     {1, -1, -1}},
    {"a repainted region keeps the last colour",
     false,
     std::vector<int>{2},
     {"c1", "r0", "c2", "r0"},
     true,
     {2}},
    {"negative entries are not judged", false, std::vector<int>{-5, -1}, {"r0"}, true, {0, -1}},
    {"second: no key passes while nothing is coloured", true, kNoKey, {}, true, {-2, -2}},
    {"second: no key fails once something is coloured", true, kNoKey, {"r1"}, false, {-2, 0}},
    {"second: -1 fails uncoloured", true, std::vector<int>{-1, -2}, {}, false, {-2, -2}},
    {"second: -1 accepts any colour", true, std::vector<int>{-1, -2}, {"c2", "r0"}, true, {2, -2}},
    {"second: -2 fails coloured", true, std::vector<int>{-1, -2}, {"r0", "r1"}, false, {0, 0}},
    {"second: a colour index", true, std::vector<int>{1, -2}, {"c1", "r0"}, true, {1, -2}},
    {"second: the wrong colour", true, std::vector<int>{1, -2}, {"c2", "r0"}, false, {2, -2}},
};

class PrintColorSteps : public PrintColorTest, public ::testing::WithParamInterface<FillCase> {};

// Paints one row's steps, then checks the verdict, the stored answers and the visible tint, which
// must agree with each other.
TEST_P(PrintColorSteps, PaintAndCheck) {
    const FillCase& c = GetParam();
    const int n = static_cast<int>(c.ans.size());
    addColourScreen(n);
    Print_Color first;
    Print_Color2 second;
    // The cast gives both branches the common type ColorFill; without it the conditional would
    // have two unrelated class types. Only the chosen game is initialised.
    ColorFill& game = c.second ? static_cast<ColorFill&>(second) : first;
    game.Init("btn", n, kPalette, c.key, screen.get());
    play(c.steps);
    // Check is called on the concrete object so that each class applies its own rules.
    EXPECT_EQ(c.second ? second.Check() : first.Check(), c.check);
    EXPECT_EQ(ans(n), c.ans);
    for (int i = 0; i < n; ++i) {
        const int k = c.ans[static_cast<std::size_t>(i)];
        // Init was given no unpainted tint here, so a region with a negative answer is expected to
        // stay white.
        const std::uint32_t tint = k >= 0 ? kPalette[static_cast<std::size_t>(k)] : 0xFFFFFF;
        EXPECT_EQ(el("btn" + std::to_string(i))->tint(), tint) << "region " << i;
    }
    // Valid content must leave the trace empty, including rows whose answers are wrong.
    EXPECT_TRUE(runtime.trace.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, PrintColorSteps, ::testing::ValuesIn(kFillCases),
                         [](const ::testing::TestParamInfo<FillCase>& tp) {
                             return frameworktest::caseName(tp.param.name);
                         });

TEST_F(PrintColorTest, PaletteHighlightsTheChosenColourAndRestartUncoloursEverything) {
    addColourScreen(3);
    // A region that starts half transparent shows that applying the unpainted tint also changes
    // its opacity.
    el("btn2")->setAlpha(0.4);
    Print_Color2 game;
    game.Init("btn", 3, kPalette, std::vector<int>{2, -1, -2}, screen.get(), 0xFFFFCC);
    // Frame 2 marks the chosen palette element, and colour 0 is chosen before any click.
    EXPECT_EQ(frames("btnC", 3), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(el("btn2")->tint(), 0xFFFFCCu) << "the unpainted tint from the start";
    EXPECT_EQ(el("btn2")->alpha(), 1) << "a tint sets full opacity";

    play({"c2", "r0", "c1", "r1"});
    EXPECT_EQ(frames("btnC", 3), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(game.CrtColorIndex(), 1);
    EXPECT_EQ(game.CurrentColor(), 0x00FF00u);
    // Passes entry by entry: btn0 has colour 2 as asked, btn1 has some colour for -1, and btn2 is
    // still unpainted for -2.
    EXPECT_TRUE(game.Check());

    game.Restart();
    EXPECT_EQ(ans(3), (std::vector<int>{-2, -2, -2}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(el("btn" + std::to_string(i))->tint(), 0xFFFFCCu);
    EXPECT_EQ(frames("btnC", 3), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(game.CrtColorIndex(), 0);
    EXPECT_EQ(game.CurrentColor(), 0xFF0000u);
    // Painting without a palette click proves that the restart reset the colour in use and not
    // just the highlight.
    play({"r0"});
    EXPECT_EQ(ans(3), (std::vector<int>{0, -2, -2}));
}

// Painting gives {1, -2}. The stored key {0, -2} rejects this and the key passed to Check accepts
// it, but the next plain Check rejects it again.
TEST_F(PrintColorTest, KeyGivenToCheckServesThatCheckOnly) {
    addColourScreen(2);
    Print_Color2 game;
    game.Init("btn", 2, kPalette, std::vector<int>{0, -2}, screen.get());
    play({"c1", "r0"});
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(game.Check(std::vector<int>{1, -2}));
    EXPECT_FALSE(game.Check()) << "the stored key is still in force";
    // Ans returns the stored key, not what was painted, which would be {1, -2}.
    EXPECT_EQ(game.Ans(), (std::vector<int>{0, -2}));
}

struct BadFillCase {
    const char* name;
    bool second;
    std::vector<int> key;
    int regions;
    int skip;  // region left out of the movie, or -1
    // The complete expected line, including the movie path, since the test compares the whole
    // trace and not a part of it.
    const char* trace;
};

void PrintTo(const BadFillCase& c, std::ostream* os) { *os << c.name; }

// Each row holds a single fault, so exactly one message is due. Key entry 3 is out of range
// because a palette of three colours has the indexes 0 to 2.
const BadFillCase kBadFill[] = {
    {"short key",
     false,
     {0},
     2,
     -1,
     "test/game.movie: Print_Color btn: answer key has 1 entries for 2 regions"},
    {"colour beyond the palette",
     false,
     {0, 3},
     2,
     -1,
     "test/game.movie: Print_Color btn: answer key entry 1 is 3: no palette colour 3 (0..2)"},
    {"second: entry below -2",
     true,
     {-3, -1},
     2,
     -1,
     "test/game.movie: Print_Color2 btn: answer key entry 0 is -3: not a colour index, -1 or -2"},
    {"missing region", true, {-2, -1}, 2, 0, "test/game.movie: missing element btn0"},
};

class PrintColorBadContent : public PrintColorTest,
                             public ::testing::WithParamInterface<BadFillCase> {};

TEST_P(PrintColorBadContent, OneTraceLineAndTheRestKeepsWorking) {
    const BadFillCase& c = GetParam();
    // The rows are added directly because addColourScreen has no way to leave out a region.
    addElements("btn", c.regions, "Paint", 400, c.skip);
    addElements("btnC", 3, "Swatch", 600);
    Print_Color first;
    Print_Color2 second;
    ColorFill& game = c.second ? static_cast<ColorFill&>(second) : first;
    game.Init("btn", c.regions, kPalette, c.key, screen.get());
    EXPECT_EQ(runtime.trace.lines(), std::vector<std::string>{c.trace});
    // Uses region 1 because the last row leaves out region 0.
    play({"c1", "r1"});
    EXPECT_EQ(el("btn1")->prop("ans").asInt(), 1) << "painting still works";
    EXPECT_EQ(el("btn1")->tint(), 0x00FF00u);
}

INSTANTIATE_TEST_SUITE_P(Table, PrintColorBadContent, ::testing::ValuesIn(kBadFill),
                         [](const ::testing::TestParamInfo<BadFillCase>& tp) {
                             return frameworktest::caseName(tp.param.name);
                         });

TEST_F(PrintColorTest, MissingRegionJudgesAsUncolouredAndPaletteNamesAreRead) {
    addElements("btn", 2, "Paint", 400, /*skip=*/1);
    addElements("btnC", 2, "Swatch", 600);
    Print_Color2 game;
    // Three colours are given but only two palette elements exist, so btnC2 is reported while the
    // other colours stay usable.
    game.Init("btn", 2, kPalette, std::vector<int>{0, -2}, screen.get());
    EXPECT_TRUE(runtime.trace.contains("missing element btnC2"));
    play({"r0"});
    EXPECT_TRUE(game.Check()) << "the missing region passes -2";
    // The same missing region fails -1, since it counts as uncoloured and -1 asks for a colour.
    EXPECT_FALSE(game.Check(std::vector<int>{0, -1}));

    // Renamed after Init, so the index must come from the name at click time. Since 7 is outside
    // the palette, the click is reported and colour 0 stays chosen.
    el("btnC1")->setName("btnC7");  // a colour the palette does not have
    click("btnC7");
    EXPECT_TRUE(runtime.trace.contains("palette element btnC7 names no colour of the 3 given"));
    EXPECT_EQ(game.CrtColorIndex(), 0);
}

}  // namespace
