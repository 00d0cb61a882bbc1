#include <gtest/gtest.h>

#include "Codes/GameBinding.h"
#include "Codes/GameScreen.h"
#include "CodesFixture.h"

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
         "/params/a/1/1 is not an integer"},
        {{{"a", {{1, 2}, {2, 1}}}}, [](KeyReader& k) { return !!k.alternatives("a", 2); }, ""},
        {{{"a", json::array()}},
         [](KeyReader& k) { return !!k.alternatives("a", 2); },
         "/params/a must be an array of keys, each 2 integers"},
        {{{"a", {{1, 2}, {2}}}},
         [](KeyReader& k) { return !!k.alternatives("a", 2); },
         "/params/a/1 must be 2 integers"},
        {{{"a", {4, "4", ""}}}, [](KeyReader& k) { return !!k.texts("a", 3); }, ""},
        {{{"a", {4, true}}},
         [](KeyReader& k) { return !!k.texts("a", 2); },
         "/params/a/1 is not a text or a whole number"},
        {{{"n", -1}}, [](KeyReader& k) { return !!k.count("n"); }, "/params/n is -1, less than 0"},
        {{{"a/b", 1}},
         [](KeyReader& k) { return !!k.ints("a/b", 1); },
         "/params/a~1b must be an array of 1 integer"},
        // After a problem nothing more is read: the first problem stays.
        {{{"a", 1}, {"b", 1}},
         [](KeyReader& k) {
             const bool a = !!k.ints("a", 1);  // both are read, whatever the first gives
             const bool b = !!k.ints("b", 1);
             return a || b;
         },
         "/params/a must be"},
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

// Every row's keys are read and checked at binding; a bad key gives the
// pointer of the first bad value, and a sound one a maker per mechanic.
TEST(GameRows, KeysAreCheckedPerMechanic) {
    struct Case {
        int set, kind;
        json params;
        const char* says;
        std::size_t makers;
    };
    const json twelve = frames({1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2});
    const Case cases[] = {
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
        {3, 3, frames({2, 1, 2}), "lesson set 3 has no game3 variant", 0},
        {1, 2, json(nullptr), "missing /params/answer (an array of 4 integers)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("set " + std::to_string(c.set) + " game" + std::to_string(c.kind) + " " +
                     c.params.dump());
        const auto b = bindGame(c.set, c.kind, c.params, "m.movie");
        EXPECT_EQ(b.problem, c.says);
        EXPECT_EQ(b.makers.size(), c.makers);
    }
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
        {{{"set", 3}, {"kind", "game3"}},
         "/params/borrow names lesson set 3 game3, which has no variant"},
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
    const std::vector<ElementNeed> river = {
        {"btnIntro", 2}, {"btnReturn", 1}, {"btnRestart", 1}, {"btnCheck", 1}, {"btnPrev", 1},
        {"btnNext", 1},  {"btn1", 1},      {"btn2", 1},       {"btn3", 1},     {"btn4", 1},
        {"btn5", 1},     {"line1", 1},     {"line2", 1},      {"line3", 1},    {"line4", 1},
        {"line5", 1},    {"mctu", 1}};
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
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), ElementNeed{"color0", 1}), 1);
    EXPECT_EQ(pairs.size(), 5u + 5 + 4 + 1 + 5 + 4);
}

// A movie with every element a row needs, laid out in a grid (steps in a row
// of their own, so that no hidden step covers a button).
std::string movieFor(const std::string& cls, int set, int kind, const json& params) {
    json m = baseMovie();
    m["class"] = cls;
    m["params"] = params;
    addSteppedArt(m, "f", 6, 40, 40);
    m["symbols"]["Six"] = steppedSymbol("f", 6);
    // The picker carries a pressed look of its own: a child `bg` of two frames.
    m["symbols"]["Picker"] = {
        {"timeline", {{"frames", 1}, {"placements", json::array({place(1, "Six", "bg", 0, 0)})}}}};
    json p = json::array();
    int d = 1, col = 0, steps = 0;
    for (const auto& need : tadpole::elementsNeeded(bindGame(set, kind, params, ""))) {
        const bool step = need.name.rfind("line", 0) == 0 || need.name.rfind("Line", 0) == 0;
        const double x = step ? 20.0 + 60 * steps++ : 20.0 + 60 * (col % 18);
        const double y = step ? 600 : 100 + 60 * (col / 18);
        if (!step) ++col;
        p.push_back(place(d++, need.name == "color0" ? "Picker" : "Six", need.name, x, y));
    }
    m["timeline"] = {{"frames", 1}, {"actions", {{"1", json::array({"stop"})}}}, {"placements", p}};
    return m.dump();
}

class RowsTest : public PlayerTest {
  protected:
    // The games entry of lesson 2 opens game1.movie; here it carries the
    // screen class under test, bound to lesson set `set`.
    void open(int set, const std::string& cls, int kind, const json& params) {
        content.write("Volume2/lession2/lesson.json",
                      R"({"format": 1, "set": )" + std::to_string(set) + "}");
        content.write("Volume2/lession2/game1.movie", movieFor(cls, set, kind, params));
        start();
        click("btn1");
        ASSERT_TRUE(menuArrived());
        click("a3");
        ASSERT_TRUE(screenArrived(cls));
        auto s = dynamic_cast<tadpole::GameScreen*>(screen().get());
        ASSERT_TRUE(s && s->playable()) << h().runtime().trace.lines().back();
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

}  // namespace
}  // namespace codestest
