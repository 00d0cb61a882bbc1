/*
 * Runs two click-in-order mechanics on a row of targets and a row of hidden pieces. Click_GuoHe
 * moves a mover onto the clicked stone and shows path pieces; Click_ShowPicV2 shows the segments
 * between dots once a colour picker has been clicked. Tests build the clips first, then call Init,
 * tap through the stage, and read visibility, CrtIndex and Check. Tables of click sequences cover
 * the order rules, and single tests cover restart, a shared picker and absent elements.
 */
#include <ostream>
#include <string>
#include <vector>

#include "MechanicScreen.h"
#include "framework/Games/Click_GuoHe.h"
#include "framework/Games/Click_ShowPicV2.h"

namespace frameworktest {

using tadpole::Click_GuoHe;
using tadpole::Click_ShowPicV2;

// Stones or dots in one row, path pieces or segments in another, the mover
// apart from both and the colour picker color0.
class ClickRevealTest : public MechanicScreen {
  protected:
    // Targets sit at height y and pieces 100 below; Init looks them up by prefix and number, so
    // the scene must exist first.
    void addScene(int stones, int pieces, const std::string& stone = "btn",
                  const std::string& piece = "line", double y = 200) {
        addRow(stone, 0, stones, y);
        addRow(piece, 0, pieces, y + 100);
    }
    // Off the rows, so a mover still at its start cannot be mistaken for one standing on a stone.
    rt::ClipPtr addMover() { return add("mcMove", 700, 500); }
    rt::Point at(const std::string& name) const { return {el(name)->x(), el(name)->y()}; }
    static std::vector<std::string> names(const std::string& prefix, const std::vector<int>& ns) {
        std::vector<std::string> out;
        for (int n : ns) out.push_back(prefix + std::to_string(n));
        return out;
    }
};

struct CrossingCase {
    int stones, pieces;
    std::vector<int> clicks;
    std::vector<bool> shown;
    int moverOn;  // stone the mover stands on, -1 for its start
    bool check;
};

void PrintTo(const CrossingCase& c, std::ostream* os) {
    *os << c.stones << " stones, " << c.pieces << " pieces, clicks";
    for (int k : c.clicks) *os << ' ' << k;
}

class GuoHeSteps : public ClickRevealTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(GuoHeSteps, StonesInOrderMoveTheMoverAndShowThePath) {
    const auto& c = GetParam();
    addScene(c.stones, c.pieces);
    addMover();
    Click_GuoHe game;
    game.Init("btn", "line", "mcMove", c.stones, c.pieces, 0, 0, screen.get());
    EXPECT_EQ(shown("line", c.pieces),
              std::vector<bool>(static_cast<std::size_t>(c.pieces), false));
    taps(names("btn", c.clicks));
    EXPECT_EQ(shown("line", c.pieces), c.shown);
    const rt::Point start{700, 500};
    EXPECT_EQ(at("mcMove"), c.moverOn < 0 ? start : at("btn" + std::to_string(c.moverOn)));
    EXPECT_EQ(game.Check(), c.check);
}

// Stone k shows piece k, if there is one. In {0, 2, 1} the 2 comes too early and is ignored, then
// 1 is accepted, so pieces 0 and 1 show and the mover ends on stone 1. Clicks after the last stone
// change nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, GuoHeSteps,
    ::testing::Values(CrossingCase{3, 3, {0, 1, 2}, {true, true, true}, 2, true},
                      CrossingCase{3, 2, {0, 1, 2}, {true, true}, 2, true},
                      // More stones than pieces + 1: the last stones still take the mover.
                      CrossingCase{4, 2, {0, 1, 2, 3}, {true, true}, 3, true},
                      CrossingCase{3, 3, {1, 2}, {false, false, false}, -1, false},
                      CrossingCase{3, 3, {0, 2, 1}, {true, true, false}, 1, false},
                      CrossingCase{3, 2, {0, 1, 2, 0, 1}, {true, true}, 2, true}));

TEST_F(ClickRevealTest, GuoHeRestartsFromTheMoversStartWithNumberedElements) {
    addRow("btn", 1, 2, 200);  // stones numbered from 1, pieces from 3
    addRow("line", 3, 2, 300);
    addMover();
    Click_GuoHe game;
    game.Init("btn", "line", "mcMove", 2, 2, 1, 3, screen.get());
    // The index counts from 0 whatever number the names start at: btn2 is the second stone, so 1.
    // The pos property keeps the mover's start, which Restart goes back to.
    EXPECT_EQ(el("btn2")->prop("index"), rt::Value(1));
    EXPECT_EQ(el("mcMove")->prop("pos"), rt::Value(rt::Point{700, 500}));
    taps({"btn1", "btn2"});
    EXPECT_TRUE(game.Check());
    EXPECT_TRUE(el("line4")->visible());

    game.Restart();
    EXPECT_EQ(game.CrtIndex(), 0);
    EXPECT_EQ(at("mcMove"), (rt::Point{700, 500}));
    EXPECT_FALSE(el("line3")->visible() || el("line4")->visible());
    EXPECT_FALSE(game.Check());
    tap("btn1");
    EXPECT_EQ(at("mcMove"), at("btn1"));
}

// Check compares the mover's place with the last stone's rather than counting clicks, so it passes
// here with none.
TEST_F(ClickRevealTest, GuoHePassesAtOnceWhenTheMoverStartsOnTheLastStone) {
    addScene(2, 1);
    addMover()->setPosition(el("btn1")->x(), el("btn1")->y());
    Click_GuoHe game;
    game.Init("btn", "line", "mcMove", 2, 1, 0, 0, screen.get());
    EXPECT_TRUE(game.Check());
}

struct DotsCase {
    bool pickerFirst;
    std::vector<int> clicks;
    std::vector<bool> shown;  // of 3 segments between 4 dots
    bool check;
};

void PrintTo(const DotsCase& c, std::ostream* os) {
    *os << (c.pickerFirst ? "picker first, " : "no picker, ") << "clicks";
    for (int k : c.clicks) *os << ' ' << k;
}

class ShowPicSteps : public ClickRevealTest, public ::testing::WithParamInterface<DotsCase> {};

TEST_P(ShowPicSteps, DotsInOrderShowTheSegmentLeadingToEach) {
    const auto& c = GetParam();
    addScene(4, 3);
    Click_ShowPicV2 game;
    game.Init("btn", "line", 4, 3, 0, 0, screen.get(), add("color0", 50, 500, 2));
    // Before the picker is clicked, dots do not count: the first case clicks them in order and
    // shows nothing.
    if (c.pickerFirst) tap("color0");
    taps(names("btn", c.clicks));
    EXPECT_EQ(shown("line", 3), c.shown);
    EXPECT_EQ(game.Check(), c.check);
}

// Dot k shows segment k - 1, so dot 0 shows none. In {0, 2, 1, 3} the early 2 is ignored, 1 shows
// segment 0, and 3 is ignored because 2 is now due.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowPicSteps,
    ::testing::Values(DotsCase{false, {0, 1, 2, 3}, {false, false, false}, false},
                      DotsCase{true, {0}, {false, false, false}, false},
                      DotsCase{true, {0, 1}, {true, false, false}, false},
                      DotsCase{true, {1, 2, 3}, {false, false, false}, false},
                      DotsCase{true, {0, 2, 1, 3}, {true, false, false}, false},
                      DotsCase{true, {0, 1, 2, 3}, {true, true, true}, true},
                      DotsCase{true, {0, 1, 2, 3, 0, 3}, {true, true, true}, true}));

TEST_F(ClickRevealTest, TwoPicturesSideBySideShareOnePickerOnly) {
    addScene(3, 2, "btn", "line", 100);
    addScene(3, 2, "Btn", "Line", 300);
    auto picker = add("color0", 50, 500, 2);
    Click_ShowPicV2 upper, lower;
    upper.Init("btn", "line", 3, 2, 0, 0, screen.get(), picker);
    lower.Init("Btn", "Line", 3, 2, 0, 0, screen.get(), picker);
    // One click opens both pictures, yet their progress stays apart: Btn0 between btn1 and btn2
    // does not disturb upper, and lower stands at 1 with no segment shown.
    tap("color0");
    taps({"btn0", "btn1", "Btn0", "btn2"});
    EXPECT_TRUE(upper.Check());
    EXPECT_EQ(shown("Line", 2), (std::vector<bool>{false, false}));
    EXPECT_EQ(lower.CrtIndex(), 1);

    upper.Restart();
    EXPECT_EQ(shown("line", 2), (std::vector<bool>{false, false}));
    EXPECT_TRUE(upper.ColorSelected()) << "the gate stays open";
    taps({"btn0", "btn1"});
    EXPECT_TRUE(el("line0")->visible());
}

TEST_F(ClickRevealTest, MissingElementsGiveOneLineAndTheRestWorks) {
    addScene(3, 3);
    // With line1 gone before Init and no mover added, Init meets two absent elements.
    screen->removeChild(el("line1"));
    Click_GuoHe crossing;
    crossing.Init("btn", "line", "mcMove", 3, 3, 0, 0, screen.get());
    EXPECT_TRUE(tracedOnce(std::string(kMovie) + ": missing element mcMove"));
    EXPECT_TRUE(tracedOnce("missing element line1"));
    taps({"btn0", "btn1", "btn2"});
    // Progress counts the stone even where its piece is absent: line1 cannot show, but the three
    // clicks are accepted.
    EXPECT_EQ(crossing.CrtIndex(), 3);
    EXPECT_TRUE(el("line0")->visible() && el("line2")->visible());
    EXPECT_FALSE(crossing.Check()) << "no mover to stand on the last stone";

    // Clearing the trace makes the next checks see just what the second Init writes.
    player.trace.clear();
    Click_ShowPicV2 dots;
    dots.Init("btn", "line", 3, 3, 0, 0, screen.get(), nullptr);
    EXPECT_TRUE(tracedOnce("no colour picker"));
    EXPECT_FALSE(player.trace.contains("missing element line1")) << "said once per movie";
    EXPECT_FALSE(dots.Check());
}

}  // namespace frameworktest
