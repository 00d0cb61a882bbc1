/*
 * Runs two mechanics that toggle pictures between a default frame and a jump frame: one judges
 * each picture against a key of frame numbers, the other only how many are marked. A test places
 * the pictures and a picker, calls Init, taps the picker to open the gate and then taps pictures,
 * reading the result from their frames and from Check. Taps made before the picker's first click
 * must change nothing, so the order of taps is part of what is tested. Two value tables cover the
 * verdicts, and the last test covers faulty content.
 */
#include <ostream>
#include <string>
#include <vector>

#include "MechanicScreen.h"
#include "framework/Games/Click_SwitchV2.h"
#include "framework/Games/Click_Switch_CountV2.h"

namespace frameworktest {

using tadpole::Click_Switch_CountV2;
using tadpole::Click_SwitchV2;

// Pictures btn0 ... in a row (3 frames each) and the colour picker color0.
class ClickSwitchTest : public MechanicScreen {
  protected:
    // A second set of pictures has to pass its own y, or both rows would lie on the same spot.
    void addPictures(const std::string& prefix, int n, double y = 200) { addRow(prefix, 0, n, y); }
    // x is fixed at 50, so a second picker on the same screen needs another y as well as another
    // name.
    rt::DisplayObjectPtr picker(const std::string& name = "color0", double y = 500) {
        return add(name, 50, y, 2);
    }
};

TEST_F(ClickSwitchTest, PicturesWaitForTheColourPickerThenToggle) {
    addPictures("btn", 3);
    // Init must bring this picture back to the default frame 1; the first expectation below
    // depends on it.
    el("btn2")->gotoAndStop(3);  // the content shows a third frame at start
    Click_SwitchV2 game;
    game.Init(1, 2, {2, 1, 2}, 3, screen.get(), picker());
    EXPECT_EQ(frames("btn", 0, 3), (std::vector<int>{1, 1, 1}));

    taps({"btn0", "btn2"});
    EXPECT_EQ(frames("btn", 0, 3), (std::vector<int>{1, 1, 1})) << "gate closed";
    EXPECT_FALSE(game.SelectedColor());

    tap("color0");
    // btn1 is tapped twice and goes 1, 2, 1, so the frames end as 2 1 2, which is the key.
    taps({"btn0", "btn1", "btn1", "btn2"});
    EXPECT_EQ(frames("btn", 0, 3), (std::vector<int>{2, 1, 2}));
    // A toggled picture must rest on its frame; if it played on, its frame would no longer tell
    // whether it is marked.
    EXPECT_FALSE(el("btn0")->isPlaying());
    EXPECT_TRUE(game.Check());

    // Restart puts the frames back but not the gate, so the tap on btn1 below acts without a new
    // click on the picker.
    game.Restart();
    EXPECT_EQ(frames("btn", 0, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(game.SelectedColor()) << "restart leaves the gate open";
    tap("btn1");
    EXPECT_EQ(frames("btn", 0, 3), (std::vector<int>{1, 2, 1}));
}

TEST_F(ClickSwitchTest, DefaultFrameTwoJumpFrameOne) {
    addPictures("btn", 2);
    Click_SwitchV2 game;
    // The key holds frame numbers, not marked flags: with default 2 and jump 1, the tapped btn0
    // shows 1 and the untouched btn1 shows 2, which matches {1, 2}.
    game.Init(2, 1, {1, 2}, 2, screen.get(), picker());
    EXPECT_EQ(frames("btn", 0, 2), (std::vector<int>{2, 2}));
    tap("color0");
    tap("btn0");
    EXPECT_EQ(frames("btn", 0, 2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(game.Check());
}

struct SwitchCheckCase {
    std::vector<int> stored;
    std::vector<int> marked;  // pictures clicked once
    std::vector<int> given;   // empty: check with the stored key only
    // givenVerdict is not looked at when given is empty.
    bool storedVerdict, givenVerdict;
};

// gtest finds this by argument-dependent lookup and uses it to describe a failing case, so it must
// stay in the namespace of SwitchCheckCase.
void PrintTo(const SwitchCheckCase& c, std::ostream* os) {
    *os << "stored";
    for (int k : c.stored) *os << ' ' << k;
    *os << " marked";
    for (int k : c.marked) *os << ' ' << k;
    *os << " given";
    for (int k : c.given) *os << ' ' << k;
}

class ClickSwitchCheck : public ClickSwitchTest,
                         public ::testing::WithParamInterface<SwitchCheckCase> {};

TEST_P(ClickSwitchCheck, JudgesEachPictureAgainstTheKey) {
    const auto& c = GetParam();
    addPictures("btn", 4);
    Click_SwitchV2 game;
    // There are four pictures in every case, however long the key is, so the short and empty keys
    // leave pictures unjudged.
    game.Init(1, 2, c.stored, 4, screen.get(), picker());
    tap("color0");
    for (int i : c.marked) tap("btn" + std::to_string(i));
    EXPECT_EQ(game.Check(), c.storedVerdict);
    if (!c.given.empty()) {
        EXPECT_EQ(game.Check(c.given), c.givenVerdict);
        // Asking again without a key shows that the stored one was not replaced by the one just
        // given.
        EXPECT_EQ(game.Check(), c.storedVerdict) << "a key given to Check is for that check only";
        EXPECT_EQ(game.Ans(), c.stored);
    }
}

// Marking 1 and 3 gives frames 1 2 1 2. With the short key {2, 2}, marking 0, 1 and 3 gives 2 2 1
// 2, and only the first two count. An empty key accepts whatever is marked.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickSwitchCheck,
    ::testing::Values(SwitchCheckCase{{1, 2, 1, 2}, {1, 3}, {}, true, false},
                      SwitchCheckCase{{1, 2, 1, 2}, {1}, {}, false, false},
                      SwitchCheckCase{{1, 2, 1, 2}, {1, 2, 3}, {}, false, false},
                      SwitchCheckCase{{2, 2}, {0, 1, 3}, {}, true, false},  // short key
                      SwitchCheckCase{{}, {2}, {}, true, false},
                      SwitchCheckCase{{1, 1, 1, 1}, {0}, {2, 1, 1, 1}, false, true},
                      SwitchCheckCase{{2, 1, 1, 1}, {0}, {1}, true, false}));

TEST_F(ClickSwitchTest, TwoPickersOpenOnlyTheirOwnPictures) {
    addPictures("btn", 2, 200);
    addPictures("Btn", 2, 300);
    Click_SwitchV2 red, blue;
    red.Init(1, 2, {2, 1}, 2, screen.get(), picker("color0", 450));
    blue.Init(1, 2, {1, 2}, 2, screen.get(), picker("Color0", 520), "Btn");
    // What the screen does: the picker clicked last is the only one open.
    el("color0")->addEventListener(rt::events::Click,
                                   [&](rt::Event&) { blue.setSelectedColor(false); });
    // Both listeners hold the mechanics by reference, so red and blue must outlive the taps.
    el("Color0")->addEventListener(rt::events::Click, [&](rt::Event&) { red.setSelectedColor(); });

    tap("color0");
    taps({"btn0", "Btn1"});
    tap("Color0");
    // red was closed by the click on Color0, so btn1 stays on frame 1, while Btn1, ignored a
    // moment ago, now turns to 2.
    taps({"btn1", "Btn1"});
    EXPECT_EQ(frames("btn", 0, 2), (std::vector<int>{2, 1}));
    EXPECT_EQ(frames("Btn", 0, 2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(red.Check());
    EXPECT_TRUE(blue.Check());
}

struct CountCase {
    std::vector<int> marked;  // of the first mechanic's pictures btn0 ... btn3
    // A negative number means the count given to Init, here 2; zero is a real count, met when
    // nothing is marked.
    int expected;             // given to Check
    bool verdict;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << "marked";
    for (int k : c.marked) *os << ' ' << k;
    if (c.marked.empty()) *os << " none";
    *os << ", given " << c.expected;
}

class ClickSwitchCount : public ClickSwitchTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ClickSwitchCount, JudgesOnlyHowManyAreMarked) {
    const auto& c = GetParam();
    addPictures("btn", 7);
    // left owns btn0 to btn3 and wants 2 marked, right owns btn4 to btn6 and wants 1. They share
    // one picker, so a single click opens both.
    Click_Switch_CountV2 left, right;
    auto colour = picker();
    left.Init("btn", 1, 2, 0, 4, 2, screen.get(), colour);
    right.Init("btn", 1, 2, 4, 3, 1, screen.get(), colour);
    tap("color0");
    // This mark must count for right alone; if left counted it too, its cases would be off by one.
    tap("btn5");  // the other mechanic's picture
    for (int i : c.marked) tap("btn" + std::to_string(i));
    EXPECT_EQ(left.Check(c.expected), c.verdict);
    EXPECT_TRUE(right.Check());
}

// Which pictures are marked does not matter: {0, 3} and {1, 2} both make 2. Three marks fail
// against the stored 2 but pass when 3 is given, and {2, 2} unmarks its picture again, leaving 0.
INSTANTIATE_TEST_SUITE_P(Table, ClickSwitchCount,
                         ::testing::Values(CountCase{{0, 3}, -1, true}, CountCase{{1, 2}, -1, true},
                                           CountCase{{1}, -1, false},
                                           CountCase{{0, 1, 2}, -5, false},
                                           CountCase{{0, 1, 2}, 3, true}, CountCase{{}, 0, true},
                                           CountCase{{2}, 0, false}, CountCase{{2, 2}, 0, true}));

TEST_F(ClickSwitchTest, CountStartsAtItsStartIndexAndRestartsUnmarked) {
    // Only btn4 to btn6 exist, so a lookup starting at btn0 would leave missing-element lines in
    // the trace, which must be empty at the end.
    addRow("btn", 4, 3, 200);
    Click_Switch_CountV2 game;
    game.Init("btn", 1, 2, 4, 3, 1, screen.get(), picker());
    EXPECT_EQ(game.Btns().size(), 3u);
    EXPECT_EQ(game.Btns()[0]->name(), "btn4");
    tap("color0");
    tap("btn6");
    EXPECT_TRUE(game.Check());
    game.Restart();
    EXPECT_EQ(frames("btn", 4, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(game.Check());
    EXPECT_TRUE(player.trace.lines().empty());
}

TEST_F(ClickSwitchTest, BadContentGivesOneLineAndTheRestWorks) {
    addPictures("btn", 3);
    screen->removeChild(el("btn1"));
    add("btn3", 300, 200, 1);  // one frame only: cannot show the jump frame
    Click_SwitchV2 game;
    // Three faults at once: btn1 is gone, btn3 cannot show frame 2, and the key has one entry too
    // many. Each must be named exactly once.
    game.Init(1, 2, {2, 1, 2, 1, 1}, 4, screen.get(), picker());
    EXPECT_TRUE(tracedOnce(std::string(kMovie) + ": missing element btn1"));
    EXPECT_TRUE(tracedOnce("picture btn3 has no frame 2"));
    EXPECT_TRUE(tracedOnce("answer key has 5 entries for 4 pictures"));
    tap("color0");
    taps({"btn0", "btn2"});
    EXPECT_EQ(el("btn0")->currentFrame(), 2);
    EXPECT_FALSE(game.Check());
    // Entry 1 asks for the default frame, yet an absent picture does not pass as an unmarked one.
    EXPECT_FALSE(game.Check({2, 1})) << "the missing picture fails its entry";
    EXPECT_TRUE(game.Check({2}));

    // An entry that is neither of the two frames can never be met, so it fails and is named with
    // its index.
    EXPECT_FALSE(game.Check({2, 7}));
    EXPECT_TRUE(tracedOnce("answer key entry 1 is 7, pictures show only frames 1 and 2"));

    Click_Switch_CountV2 count;
    // No Btn pictures, no picker and a count above the number of pictures: Init must get through
    // all of it and still report.
    count.Init("Btn", 1, 2, 0, 2, 3, screen.get(), nullptr);
    EXPECT_TRUE(tracedOnce("no colour picker"));
    EXPECT_TRUE(tracedOnce("marked count 3 of 2 Btn pictures can never be reached"));
}

}  // namespace frameworktest
