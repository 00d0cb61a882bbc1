#include <gtest/gtest.h>

#include <map>

#include "Codes/games/ColumnCountScreen.h"
#include "Codes/games/GameBinding.h"
#include "Codes/games/GameScreen.h"
#include "Codes/practice/PracticeRows.h"
#include "CodesFixture.h"
#include "runtime/display/Shape.h"

namespace codestest {
namespace {

using tadpole::bindGame;
using tadpole::ElementNeed;
using tadpole::KeyReader;

TEST(KeyReader, EachFormNamesThePointerOfTheFirstBadValue) {
    struct Case {
        json params;
        std::function<bool(KeyReader&)> read;
        const char* says;  // "" when the read succeeds
    };
    const Case cases[] = {
        {{{"a", {{1, 2}, json::array()}}}, [](KeyReader& k) { return !!k.intLists("a", 2); }, ""},
        {{{"a", {{1, 2}, 3}}},
         [](KeyReader& k) { return !!k.intLists("a", 2); },
         "/params/a/1 must be a list of integers"},
        {{{"a", {{1, 2}, {0, "x"}}}},
         [](KeyReader& k) { return !!k.intLists("a", 2); },
         "/params/a/1/1 is \"x\", the screen needs an integer"},
        {{{"a", {{1, 2}, {2, 1}}}}, [](KeyReader& k) { return !!k.alternatives("a", 2); }, ""},
        {{{"a", json::array()}},
         [](KeyReader& k) { return !!k.alternatives("a", 2); },
         "/params/a has 0 entries, the screen needs an array of keys, each 2 integers"},
        {{{"a", {{1, 2}, {2}}}},
         [](KeyReader& k) { return !!k.alternatives("a", 2); },
         "/params/a/1 must be 2 integers"},
        {{{"a", {4, "4", ""}}}, [](KeyReader& k) { return !!k.texts("a", 3); }, ""},
        {{{"a", {4, true}}},
         [](KeyReader& k) { return !!k.texts("a", 2); },
         "/params/a/1 is not a text or a whole number"},
        {{{"n", -1}}, [](KeyReader& k) { return !!k.count("n"); }, "/params/n is -1, less than 0"},
        // 2^64 - 2 and 2^63: unsigned in JSON, never read as -2 or as the lowest integer.
        {{{"a", {0, 18446744073709551614ull}}},
         [](KeyReader& k) { return !!k.ints("a", 2); },
         "/params/a/1 is 18446744073709551614, the screen needs an integer within a million"},
        {{{"a", {json::array(), {9223372036854775808ull}}}},
         [](KeyReader& k) { return !!k.intLists("a", 2); },
         "/params/a/1/0 is 9223372036854775808, the screen needs an integer within a million"},
        {{{"a", {{18446744073709551615ull}}}},
         [](KeyReader& k) { return !!k.alternatives("a", 1); },
         "/params/a/0/0 is 18446744073709551615, the screen needs an integer within a million"},
        {{{"n", 18446744073709551615ull}},
         [](KeyReader& k) { return !!k.count("n"); },
         "/params/n is 18446744073709551615, the screen needs an integer within a million"},
        {{{"a", {18446744073709551614ull}}},
         [](KeyReader& k) {
             const auto t = k.texts("a", 1);
             return t && (*t)[0] == "18446744073709551614";
         },
         ""},
        {{{"a/b", 1}},
         [](KeyReader& k) { return !!k.ints("a/b", 1); },
         "/params/a~1b is 1, the screen needs an array of 1 integer"},
        // After a problem nothing more is read: the first problem stays.
        {{{"a", 1}, {"b", 1}},
         [](KeyReader& k) {
             const bool a = !!k.ints("a", 1);  // both are read, whatever the first gives
             const bool b = !!k.ints("b", 1);
             return a || b;
         },
         "/params/a is 1, the screen needs an array of 1 integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.dump());
        KeyReader keys(c.params);
        const bool read = c.read(keys);
        EXPECT_EQ(read, std::string(c.says).empty());
        EXPECT_EQ(keys.problem().substr(0, std::string(c.says).size()), c.says);
    }
}

json frames(std::initializer_list<int> f) { return {{"answer", f}}; }

// Nine slot lists, the last five empty.
json arrangement(json a, json b, json c, json d) {
    json lists = {a, b, c, d};
    for (int i = 0; i < 5; ++i) lists.push_back(json::array());
    return lists;
}

// Every row's keys are read and checked at binding; a bad key gives the
// pointer of the first bad value, and a sound one a maker per mechanic.
struct KeyCase {
    int set, kind;
    json params;
    const char* says;
    std::size_t makers;
};

void expectBindings(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
        SCOPED_TRACE("set " + std::to_string(c.set) + " game" + std::to_string(c.kind) + " " +
                     c.params.dump());
        const auto b = bindGame(c.set, c.kind, c.params, "m.movie");
        EXPECT_EQ(b.problem, c.says);
        EXPECT_EQ(b.makers.size(), c.makers);
    }
}

TEST(GameRows, KeysAreCheckedPerMechanic) {
    const json twelve = frames({1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2});
    expectBindings({
        {2, 1, twelve, "", 1},
        {2, 1, frames({1, 2, 3, 2, 1, 2, 1, 2, 1, 2, 1, 2}),
         "/params/answer/2 is 3, not frame 1 or 2", 0},
        {2, 2, json::object(), "", 1},  // the river crossing has no key
        {2, 3, frames({5, 6, 7, 8, 9, 0, 1, 2, 3, 4}), "", 1},
        {2, 3, frames({-2, -1, -1, -1, -1, -1, -1, -1, -1, -1}), "", 1},
        {2, 3, frames({1, -2, -1, -1, -1, -1, -1, -1, -1, -1}),
         "/params/answer/0 is 1 but /params/answer/1 is -2 (the key must be symmetric)", 0},
        {2, 3, frames({-3, -1, -1, -1, -1, -1, -1, -1, -1, -1}),
         "/params/answer/0 is -3, not an element index 0..9 or -2..-1", 0},
        {2, 4, json::object(), "", 2},  // two reveal sequences, judged together
        {3, 2, frames({2, 1, 2}), "", 1},
        {3, 5, frames({2, 1, 2}), "lesson set 3 has no game5 variant", 0},
        {4, 3, frames({0, 1, -1, -2, 3}), "", 1},
        {4, 3, frames({0, 1, -1, -3, 3}), "/params/answer/3 is -3, not a colour index or -2..3", 0},
        {5, 3, {{"answer", {arrangement({0}, {1}, {2}, {3, 4, 5})}}}, "", 1},
        {5,
         3,
         {{"answer", json::array()}},
         "/params/answer must be an array of arrangements, each 9 lists of pieces 0..5",
         0},
        {5, 3, {{"answer", {{{0}, {1}, {2}}}}}, "/params/answer/0 must be 9 lists of pieces", 0},
        {5,
         3,
         {{"answer", {arrangement({0}, {1}, {2}, {3, 4, 6})}}},
         "/params/answer/0/3/2 is 6, not a piece 0..5",
         0},
        {1, 2, json(nullptr), "/params/answer is missing, the screen needs an array of 4 integers",
         0},
    });
}

TEST(GameRows, BorrowPlaysAnotherSetsRow) {
    struct Case {
        json borrow;
        const char* says;
    };
    const Case cases[] = {
        {{{"set", 1}, {"kind", "game2"}}, ""},
        {{{"set", 1}, {"kind", "game9"}},
         R"(/params/borrow must be {"set": 1..20, "kind": "game1".."game7"})"},
        {{{"set", "1"}, {"kind", "game2"}}, "/params/borrow must be"},
        {3, "/params/borrow must be"},
        {{{"set", 3}, {"kind", "game5"}},
         "/params/borrow names lesson set 3 game5, which has no variant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.borrow.dump());
        // Set 4's game1 has no row of its own.
        const auto b = bindGame(4, 1, {{"borrow", c.borrow}, {"answer", {2, 3, 4, 5}}}, "m.movie");
        EXPECT_EQ(b.problem.substr(0, std::string(c.says).size()), c.says);
        EXPECT_EQ(b.variant == tadpole::VariantTable::find(1, 2), std::string(c.says).empty());
        EXPECT_EQ(b.kind, 1);  // the screen keeps its own place in the chain
    }
}

std::vector<ElementNeed> needsOf(int set, int kind) {
    return tadpole::elementsNeeded(bindGame(set, kind, json::object(), "m.movie"));
}

TEST(GameRows, ElementsNeededNameEachElementOnceWithItsFrames) {
    // The standard buttons are clips; the river's stones, pieces and mover
    // may be any placed element.
    std::vector<ElementNeed> river = {{"btnIntro", 2}, {"btnReturn", 1}, {"btnRestart", 1},
                                      {"btnCheck", 1}, {"btnPrev", 1},   {"btnNext", 1}};
    for (const char* name : {"btn1", "btn2", "btn3", "btn4", "btn5", "line1", "line2", "line3",
                             "line4", "line5", "mctu"})
        river.push_back({.name = name, .kind = tadpole::ElementKind::Any});
    EXPECT_EQ(needsOf(2, 2), river);

    // A paint region shows every colour, a palette element its chosen frame;
    // game1 has no previous button and game4 no next one.
    const auto grid = needsOf(1, 4);
    EXPECT_EQ(grid.size(), 4u + 1 + 25 + 5);
    EXPECT_EQ(grid[5], (ElementNeed{"btnA0", 6}));
    EXPECT_EQ(grid.back(), (ElementNeed{"color4", 2}));
    EXPECT_EQ(needsOf(1, 1)[4], (ElementNeed{"btnNext", 1}));

    // Two reveal sequences share one picker.
    const auto pairs = needsOf(2, 4);
    EXPECT_EQ(std::count_if(pairs.begin(), pairs.end(),
                            [](const ElementNeed& n) { return n.name == "color0"; }),
              1);
    EXPECT_EQ(pairs.size(), 5u + 5 + 4 + 1 + 5 + 4);
}

// A movie with every element a row needs, laid out in a grid (steps in a row
// of their own, so that no hidden step covers a button).
std::string movieFor(const std::string& cls, int set, int kind, const json& params,
                     const std::vector<std::string>& extras = {}) {
    json m = baseMovie();
    m["class"] = cls;
    m["params"] = params;
    addSteppedArt(m, "f", 6, 40, 40);
    m["symbols"]["Six"] = steppedSymbol("f", 6);
    const auto needs = tadpole::elementsNeeded(bindGame(set, kind, params, ""));
    // An element inside another ("color0/bg", a picker's pressed look) is
    // placed in its holder's own symbol.
    std::map<std::string, json> inside;
    for (const auto& need : needs) {
        const auto slash = need.name.find('/');
        if (slash == std::string::npos) continue;
        json& children = inside[need.name.substr(0, slash)];
        const int k = static_cast<int>(children.size());
        children.push_back(place(k + 1, "Six", need.name.substr(slash + 1), 0, 60.0 * k));
    }
    for (const auto& [holder, children] : inside)
        m["symbols"]["In" + holder] = {{"timeline", {{"frames", 1}, {"placements", children}}}};
    json p = json::array();
    int d = 1, col = 0, steps = 0;
    for (const auto& need : needs) {
        if (need.name.find('/') != std::string::npos) continue;
        const bool step = need.name.rfind("line", 0) == 0 || need.name.rfind("Line", 0) == 0;
        const double x = step ? 20.0 + 60 * steps++ : 20.0 + 60 * (col % 18);
        const double y = step ? 600 : 100 + 60 * (col / 18);
        if (!step) ++col;
        p.push_back(
            place(d++, inside.count(need.name) ? "In" + need.name : "Six", need.name, x, y));
    }
    for (const auto& name : extras) p.push_back(place(d++, "Six", name, 20.0 + 60 * col++, 500));
    m["timeline"] = {{"frames", 1}, {"actions", {{"1", json::array({"stop"})}}}, {"placements", p}};
    return m.dump();
}

class RowsTest : public PlayerTest {
  protected:
    // The games entry of lesson 2 opens game1.movie; here it carries the
    // screen class under test, bound to lesson set `set`.
    void open(int set, const std::string& cls, int kind, const json& params, bool playable = true,
              const std::vector<std::string>& extras = {}) {
        content.write("Volume2/lession2/lesson.json",
                      R"({"format": 1, "set": )" + std::to_string(set) + "}");
        content.write("Volume2/lession2/game1.movie", movieFor(cls, set, kind, params, extras));
        start();
        click("btn1");
        ASSERT_TRUE(menuArrived());
        click("a3");
        ASSERT_TRUE(screenArrived(cls));
        auto s = dynamic_cast<tadpole::GameScreen*>(screen().get());
        ASSERT_TRUE(s);
        ASSERT_EQ(s->playable(), playable) << h().runtime().trace.lines().back();
    }
    // The feedback that a check shows: true for a cheer, false for a fail.
    bool checked() {
        const auto mark = traceMark();
        click("btnCheck");
        const auto lines = traceSince(mark);
        h().waitFrames(8);
        EXPECT_EQ(lines.size(), 1u);
        return !lines.empty() && lines[0].find("Volume2/Shared/Swfs/dui") == 0;
    }
    void clickAll(std::initializer_list<const char*> names) {
        for (const char* n : names) click(n);
    }
};

// Both reveal sequences must be complete; restart puts both back.
TEST_F(RowsTest, SeveralMechanicsAreJudgedAndRestartedTogether) {
    open(2, "game4", 4, json::object());
    clickAll({"color0", "btn0", "btn1", "btn2", "btn3", "btn4"});
    EXPECT_FALSE(checked());
    clickAll({"Btn0", "Btn1", "Btn2", "Btn3", "Btn4"});
    EXPECT_TRUE(checked());
    click("btnRestart");
    EXPECT_FALSE(h().find("line0")->visible());
    EXPECT_FALSE(h().find("Line3")->visible());
    clickAll({"btn0", "btn1", "btn2", "btn3", "btn4"});
    EXPECT_FALSE(checked());
}

// Set 2's game1 picker looks pressed while held; any release, also one that
// slid off it, lets it go, and the toggling it opens still works.
TEST_F(RowsTest, PickerWithAPressedLook) {
    open(2, "game1", 1, {{"answer", {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}});
    auto bg = [&] { return std::dynamic_pointer_cast<rt::Clip>(h().find("color0/bg")); };
    ASSERT_TRUE(bg());
    ASSERT_TRUE(h().press("color0"));
    EXPECT_EQ(bg()->currentFrame(), 2);
    ASSERT_TRUE(h().release("btn5"));
    EXPECT_EQ(bg()->currentFrame(), 1);
    click("color0");
    EXPECT_EQ(bg()->currentFrame(), 1);
    click("btn0");
    EXPECT_TRUE(checked());
    ASSERT_TRUE(h().press("color0"));
    click("btnRestart");
    EXPECT_EQ(bg()->currentFrame(), 1);
}

// Stones from index 1 and a single named mover.
TEST_F(RowsTest, RunsFromAnyIndexAndSingleElements) {
    open(2, "game2", 2, json::object());
    clickAll({"btn1", "btn2", "btn3", "btn4"});
    EXPECT_FALSE(checked());
    click("btn5");
    EXPECT_EQ(h().find("mctu")->x(), h().find("btn5")->x());
    EXPECT_TRUE(h().find("line5")->visible());
    EXPECT_TRUE(checked());
}

// Set 4's game1 has no row of its own and borrows lesson set 1's linking.
TEST_F(RowsTest, BorrowedRowPlaysWithTheMoviesOwnKey) {
    json params = set1Key(1);
    params["borrow"] = {{"set", 1}, {"kind", "game1"}};
    open(4, "game1", 1, params);
    clickAll({"btn0", "btn5", "btn1", "btn6", "btn2", "btn7", "btn3", "btn8", "btn4"});
    EXPECT_FALSE(checked());
    click("btn9");
    EXPECT_TRUE(checked());
}

// Lesson sets 17-20: the colour-fill, slot and typed-slot keys and the lists
// given at check time, each checked once with the pointer of the first bad value.
TEST(GameRows, SlotAndFillKeysOfSets17To20) {
    struct Case {
        int set, kind;
        json params;
        const char* says;
    };
    const json types = {0, 0, 1, 1, 1};
    const Case cases[] = {
        {17, 2, frames({1, -1, -2}), ""},
        {17, 2, frames({1, -1, 4}), "/params/answer/2 is 4, not a colour index or -2..3"},
        {17, 2, frames({-3, 0, 0}), "/params/answer/0 is -3, not a colour index or -2..3"},
        {18, 1, {{"types", types}, {"answer", {1, 0, 1, 0, -1}}}, ""},
        {18, 1, frames({1, 0, 1, 0, 1}),
         "/params/types is missing, the screen needs an array of 5 integers"},
        {18,
         1,
         {{"types", types}, {"answer", {2, 0, 1, 0, 1}}},
         "/params/answer/0 is 2, not a piece type 0..1 or negative"},
        {18, 3, {{"lists", {{0}, {1, 2}, {1, 2}}}}, ""},
        {18,
         3,
         {{"lists", {{0}, {1, 6}, json::array()}}},
         "/params/lists/1/1 is 6, not a piece index 0..5"},
        {18,
         3,
         {{"lists", {{0}, {1, 2}}}},
         "/params/lists has 2 entries, the screen needs an array of 3 lists of integers"},
        {18, 4, frames({1, 0}), ""},
        {18, 4, frames({2, 0}), "/params/answer/0 is 2, not a piece index 0..1 or negative"},
        {18, 5, frames({3, 2}), ""},
        {18, 5, frames({4, 2}), "/params/answer/0 is 4, not a frame 1..3"},
        {19, 4, frames({1, 0}), "lesson set 19 has no game4 variant"},
        {19, 4, {{"borrow", {{"set", 18}, {"kind", "game4"}}}, {"answer", {1, 0}}}, ""},
        {20, 4, frames({0, 0, 2, 2, 1, 1}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("set " + std::to_string(c.set) + " game" + std::to_string(c.kind) + " " +
                     c.params.dump());
        const auto b = bindGame(c.set, c.kind, c.params, "m.movie");
        EXPECT_EQ(b.problem.substr(0, std::string(c.says).size()), c.says);
        EXPECT_EQ(b.makers.size(), std::string(c.says).empty() ? 1u : 0u);
    }
}

// Set 18's game3: one listed piece must sit on each slot; the pieces no list
// names never change the verdict, wherever they lie, even on a judged slot.
TEST_F(RowsTest, ListsGivenAtCheckTimeIgnoreUnnamedPieces) {
    open(18, "game3", 3, {{"lists", {{0}, {1, 2}, {1, 2}}}});
    auto drag = [&](const char* piece, const char* slot) {
        ASSERT_TRUE(h().drag(piece, slot)) << h().lastError();
    };
    drag("btn3", "area0");
    drag("btn4", "area1");
    drag("btn5", "area2");
    EXPECT_FALSE(checked());
    drag("btn0", "area0");
    drag("btn2", "area1");
    EXPECT_FALSE(checked());  // area2 holds no listed piece yet
    drag("btn1", "area2");
    EXPECT_TRUE(checked());
    click("btnRestart");
    drag("btn1", "area0");  // a piece listed elsewhere does not serve area0
    drag("btn0", "area1");
    drag("btn2", "area2");
    EXPECT_FALSE(checked());
}

// --- Lesson sets 12-16: tint painting, slot dragging, check-time lists, free drawing ---

TEST(GameRows, KeysOfSlotsTintsAndDrawing) {
    const json lists = {{"lists", {{0, 1}, {0, 1}, {2, 3}, {2, 3}}}};
    expectBindings({
        {12, 4, frames({0, 1, 2, 3, -1, -1, -2, -2, 0}), "", 1},
        {12, 4, frames({0, 1, 2, 4, -1, -1, -2, -2, 0}),
         "/params/answer/3 is 4, not a colour index or -2..3", 0},
        {16, 5, frames({0, 1, -2, 1, 0}), "", 1},
        {13, 4, frames({2, 0, 1}), "", 1},
        {13, 4, frames({2, 0, -1}), "", 1},  // a slot left unjudged
        {13, 4, frames({2, 0, 3}), "/params/answer/2 is 3, not a piece index 0..2 or negative", 0},
        // One piece cannot fill two slots: the child could never be right.
        {13, 4, frames({2, 0, 2}), "/params/answer/2 names piece 2 again", 0},
        {13, 2, lists, "", 1},
        {13,
         2,
         {{"lists", {{0, 1}, {0, 4}, {2, 3}, {2, 3}}}},
         "/params/lists/1/1 is 4, not a piece index 0..3",
         0},
        {13,
         2,
         {{"lists", {{0, 1}, {0, 1}, {2, 3}}}},
         "/params/lists has 3 entries, the screen needs an array of 4 lists of integers",
         0},
        {14, 3, json::object(), "", 1},  // drawing: no key
        {14, 4, json::object(), "", 0},  // nothing to do at all
        {15, 3, frames({1, 2, 1}), "lesson set 15 has no game3 variant", 0},
    });
}

// Any negative entry of a slot key leaves its slot unjudged, in every slot
// mechanic whose key names pieces or types; only entries past the last piece
// or type are refused.
TEST(GameRows, AnyNegativeSlotEntryLeavesTheSlotUnjudged) {
    const json types = {0, 0, 1, 1, 1};
    expectBindings({
        {13, 4, frames({2, 0, -2}), "", 1},
        {13, 4, frames({-1000000, -7, 1}), "", 1},
        {18, 4, frames({1, -2}), "", 1},
        {18, 1, {{"types", types}, {"answer", {1, 0, 1, 0, -5}}}, "", 1},
        {18,
         1,
         {{"types", types}, {"answer", {1, 0, 2, 0, -5}}},
         "/params/answer/2 is 2, not a piece type 0..1 or negative",
         0},
        // The start-up key of set 10's game7 judges nothing at all.
        {10,
         7,
         {{"answer", {-2, -3, 0, 1}},
          {"lists", {json::array(), json::array(), {0}, {1}}},
          {"counts", {3, 1}}},
         "",
         2},
    });
    const auto practice = tadpole::bindPractice(5, frames({0, 1, -2}), "m.movie");
    EXPECT_EQ(practice.problem, "");
    EXPECT_EQ(practice.makers.size(), 1u);
}

// A slot whose entry is -2 takes any piece or none.
TEST_F(RowsTest, ASlotWithANegativeEntryIsNotJudged) {
    open(13, "game4", 4, frames({2, 0, -2}));
    auto drag = [&](const char* piece, const char* slot) {
        ASSERT_TRUE(h().drag(piece, slot)) << h().lastError();
    };
    drag("btn2", "area0");
    EXPECT_FALSE(checked());
    drag("btn0", "area1");
    EXPECT_TRUE(checked());
    drag("btn1", "area2");
    EXPECT_TRUE(checked());
}

// Any listed piece may fill its slot; a piece on another group's slot fails.
TEST_F(RowsTest, CheckTimeListsAcceptEitherPieceOfTheGroup) {
    open(13, "game2", 2, {{"lists", {{0, 1}, {0, 1}, {2, 3}, {2, 3}}}});
    auto drag = [&](const char* piece, const char* slot) {
        ASSERT_TRUE(h().drag(piece, slot)) << h().lastError();
    };
    drag("btn1", "area0");
    drag("btn0", "area1");
    drag("btn3", "area2");
    EXPECT_FALSE(checked());  // area3 still empty
    drag("btn2", "area3");
    EXPECT_TRUE(checked());
    click("btnRestart");
    EXPECT_FALSE(checked());
    drag("btn2", "area0");
    drag("btn0", "area1");
    drag("btn1", "area2");
    drag("btn3", "area3");
    EXPECT_FALSE(checked());
}

// Set 16's game4 starts every picture on frame 2 and toggles it to frame 1;
// its key is read in those frames.
TEST_F(RowsTest, ToggleFromFrameTwoToOne) {
    open(16, "game4", 4, {{"answer", {1, 2, 2, 2, 2, 2, 2, 1}}});
    auto frame = [&](const char* n) {
        return std::dynamic_pointer_cast<rt::Clip>(h().find(n))->currentFrame();
    };
    EXPECT_EQ(frame("btn0"), 2);
    clickAll({"color0", "btn0"});
    EXPECT_EQ(frame("btn0"), 1);
    EXPECT_FALSE(checked());
    click("btn7");
    EXPECT_TRUE(checked());
    click("btnRestart");
    EXPECT_EQ(frame("btn7"), 2);
}

// "Any colour" takes every colour but none; "leave" fails once painted.
TEST_F(RowsTest, TintKeyWithAnyAndLeave) {
    open(16, "game2", 2, {{"answer", {1, -1, -2}}});
    clickAll({"btnC1", "btnA0"});
    EXPECT_FALSE(checked());  // btnA1 still unpainted
    clickAll({"btnC2", "btnA1"});
    EXPECT_TRUE(checked());
    click("btnA2");
    EXPECT_FALSE(checked());
}

// Free drawing judges nothing: the check button has no behaviour at all,
// while restart says so in the trace and clears the board.
TEST_F(RowsTest, FreeDrawingHasNoCheckAndRestartClears) {
    // The content has a btnCheck the screen gives no behaviour.
    open(14, "game3", 3, json::object(), true, {"btnCheck"});
    // The drawn strokes: the one shape in the board's layer.
    auto strokes = [&]() -> std::size_t {
        for (const auto& c : screen()->children())
            if (auto layer = std::dynamic_pointer_cast<rt::Container>(c))
                for (const auto& d : layer->children())
                    if (auto shape = std::dynamic_pointer_cast<rt::Shape>(d))
                        return shape->strokes().size();
        return 0;
    };
    const auto board = h().find("mcBoard")->stageBounds();
    ASSERT_TRUE(h().drag("mcBoard", rt::Point{board.x + 36, board.y + 36})) << h().lastError();
    EXPECT_EQ(strokes(), 1u);
    auto mark = traceMark();
    click("btnCheck");
    h().waitFrames(8);
    EXPECT_TRUE(traceSince(mark).empty());
    mark = traceMark();
    click("btnRestart");
    const auto lines = traceSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "restart"), lines.end());
    EXPECT_EQ(strokes(), 0u);
}

TEST(ColumnCounts, CountPaintedCellsColumnByColumn) {
    struct Case {
        tadpole::ColumnGrid grid;
        std::vector<int> cellAns;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {{.columns = 2, .rows = 2}, {-1, -1, -1, -1}, {0, 0}},
        // Cells are numbered down each column first; any colour counts.
        {{.columns = 2, .rows = 2}, {0, 3, -1, 2}, {2, 1}},
        {{.columns = 3, .rows = 1}, {1, -1, 0}, {1, 0, 1}},
        // The colour that looks unpainted counts as unpainted.
        {{.columns = 2, .rows = 2, .erasing = 4}, {4, 0, 4, 4}, {1, 0}},
        // Cells the content lacks count as unpainted.
        {{.columns = 2, .rows = 2}, {0, 0}, {2, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(tadpole::paintedPerColumn(c.grid, c.cellAns), c.counts);
}

// Set 5's game2: how many cells per column, not which colour; more fails as
// fewer does; the erasing colour unpaints; restart clears every count.
TEST_F(RowsTest, ColumnCountsJudgeHowManyCellsArePainted) {
    open(5, "game2", 2, frames({1, 0, 0, 0}));
    clickAll({"btnC0", "btn0", "btnC1", "btn0"});  // painted twice, counted once
    EXPECT_TRUE(checked());
    click("btn1");
    EXPECT_FALSE(checked());
    clickAll({"btnC4", "btn1"});
    EXPECT_TRUE(checked());
    click("btnRestart");
    EXPECT_FALSE(checked());
}

// Set 5's game3: three shapes each to its own slot, and three interchangeable
// stars, one per pair of slots (3|4, 5|6, 7|8): any of the eight arrangements
// is right, the stars in any order; a piece on a slot that must stay empty fails.
TEST_F(RowsTest, AnyOfTheArrangementsIsRight) {
    json arrangements = json::array();
    for (int bits = 0; bits < 8; ++bits) {
        json lists = {{0}, {1}, {2}};
        for (int t = 0; t < 3; ++t) {
            const bool top = bits >> t & 1;
            lists.push_back(top ? json{3, 4, 5} : json::array());
            lists.push_back(top ? json::array() : json{3, 4, 5});
        }
        arrangements.push_back(lists);
    }
    struct Case {
        std::vector<std::pair<int, int>> moves;  // piece, slot
        bool right;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 7}}, true},
        {{{0, 0}, {1, 1}, {2, 2}, {5, 4}, {3, 6}, {4, 8}}, true},
        {{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 6}, {3, 7}}, true},
        {{{1, 0}, {0, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 7}}, false},  // shapes exchanged
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 7}}, false},  // two stars on one pair
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}}, false},          // a star missing
    };
    open(5, "game3", 3, {{"answer", arrangements}});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.moves));
        click("btnRestart");
        for (auto [piece, slot] : c.moves)
            ASSERT_TRUE(h().drag("btn" + std::to_string(piece), "area" + std::to_string(slot)));
        EXPECT_EQ(checked(), c.right);
        h().waitFrames(60);  // let the feedback end, so check answers again
    }
}

// Set 6's game3: each wand arms its own group and puts the other's away; the
// movie's extra btn elements never answer; restart leaves the armed group
// armed and puts the pieces back.
TEST_F(RowsTest, RivalPickersArmOneGroupAtATime) {
    open(6, "game3", 3, {{"ans", {2, 1}}, {"Ans", {2}}, {"ANs", {1, 0, 2}}}, true,
         {"btn2", "btn3"});
    auto frame = [&](const std::string& n) {
        return std::dynamic_pointer_cast<rt::Clip>(h().find(n))->currentFrame();
    };
    clickAll({"btn0", "Btn0"});
    EXPECT_EQ(frame("btn0") + frame("Btn0"), 2);  // no wand yet: nothing answers
    clickAll({"color0", "btn0", "Btn0", "btn2", "btn3"});
    EXPECT_EQ(frame("btn0"), 2);
    EXPECT_EQ(frame("Btn0"), 1);
    EXPECT_EQ(frame("btn2") + frame("btn3"), 2);
    clickAll({"Color0", "btn1", "Btn0"});
    EXPECT_EQ(frame("btn1"), 1);
    EXPECT_EQ(frame("Btn0"), 2);
    const double startX = h().find("BTn0")->x();
    for (auto [piece, area] : {std::pair{"BTn0", "area0"}, {"BTn1", "area2"}, {"BTn2", "area2"}})
        ASSERT_TRUE(h().drag(piece, area));
    EXPECT_TRUE(checked());
    h().waitFrames(60);
    click("btnRestart");
    EXPECT_EQ(h().find("BTn0")->x(), startX);
    EXPECT_EQ(frame("Btn0"), 1);
    click("Btn0");  // still armed after the restart
    EXPECT_EQ(frame("Btn0"), 2);
    click("btn0");
    EXPECT_EQ(frame("btn0"), 1);
}

// Set 6's game2: its last colour is the unpainted white, so a region that must
// stay unpainted may be painted white.
TEST_F(RowsTest, PaintingInTheUnpaintedTintLeavesARegionUnpainted) {
    std::vector<int> key(24, -2);
    key[23] = 0;
    open(6, "game2", 2, {{"answer", key}});
    clickAll({"btnC3", "btnA1", "btnC0", "btnA23"});
    EXPECT_TRUE(checked());
    h().waitFrames(60);
    clickAll({"btnC2", "btnA1"});
    EXPECT_FALSE(checked());
}

TEST_F(RowsTest, ColumnCountsOutOfRangeNameTheirPointer) {
    open(3, "game3", 3, frames({1, 0, 6, 0}), false);
    const auto lines = traceSince(0);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(),
                   "Volume2/lession2/game1.movie:1: /params/answer/2: is 6, not a count 0..5; "
                   "the Print_Color task cannot be played: the check shows nothing"),
        1)
        << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace codestest
