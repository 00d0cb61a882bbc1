// Practice movies with bad content: each problem is one trace line naming the
// movie and the element or the JSON pointer, and the rest of the screen works.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Codes/practice/BinSortScreen.h"
#include "Codes/practice/PracticeRows.h"
#include "Codes/practice/PracticeScreen.h"
#include "CodesFixture.h"
#include "runtime/core/ContentMessage.h"

namespace {

using namespace codestest;

// One practice movie with one fault, planted through its params or by leaving an element out, and
// the single trace line it must cause.
struct BadPractice {
    const char* name;
    int set;
    json params;
    // Empty when the fault lies in the params; every needed element is then placed.
    std::string omit;
    std::string line;  // what the one line says after "FILE:LINE: "
};

// Found by gtest through the namespace of BadPractice, so it must stay beside the struct. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const BadPractice& c, std::ostream* os) { *os << c.name << " in set " << c.set; }

// The elements the row declares, in a grid of 40 x 40 squares of six frames,
// `omit` left out.
std::string practiceMovie(const BadPractice& c) {
    // The movie is built from what the bound row says it needs, so it follows the row when its
    // elements change. A movie that borrows gets the elements of the borrowed row, because its
    // params take part in the binding.
    json m = baseMovie();
    m["class"] = "baobao";
    m["params"] = c.params;
    addSteppedArt(m, "f", 6, 40, 40);
    m["symbols"]["Six"] = steppedSymbol("f", 6);
    m["symbols"]["Six"]["class"] = "mc1";  // a kind for the shapes to match
    std::vector<std::string> names;
    for (const auto& need :
         tadpole::practiceElementsNeeded(tadpole::bindPractice(c.set, c.params, "")))
        names.push_back(need.name);
    json p = json::array();
    int d = 1;
    for (const auto& n : names)
        if (n != c.omit) {
            // Depth also sets the place, 18 to a row and 60 apart: depth 1 lands at 80, 100 and
            // depth 18 at 20, 160. Squares of 40 therefore do not overlap, and one click or drag
            // hits one element.
            p.push_back(place(d, "Six", n, 20.0 + 60 * (d % 18), 100 + 60 * (d / 18)));
            ++d;
        }
    // A single frame that stops, so the elements stay in place for the whole test.
    m["timeline"] = {{"frames", 1}, {"actions", {{"1", json::array({"stop"})}}}, {"placements", p}};
    return m.dump();
}

// Joins the player fixture with a parameter, so each case starts its own player on its own
// content.
class PracticeContent : public PlayerTest, public ::testing::WithParamInterface<BadPractice> {};

TEST_P(PracticeContent, OneLineNamesTheMovieAndTheRestWorks) {
    const BadPractice& c = GetParam();
    // The practice screen is always opened through lesson 2; writing the set here is what makes it
    // play the row of the case. Both files must be written before the player starts.
    content.write("Volume2/lession2/lesson.json",
                  R"({"format": 1, "set": )" + std::to_string(c.set) + "}");
    content.write("Volume2/lession2/baobao.movie", practiceMovie(c));
    start();
    click("btn1");
    ASSERT_TRUE(menuArrived());
    // Taken just before the screen opens, so lines traced by the start and the menu are not
    // counted.
    const auto mark = traceMark();
    click("a4");
    ASSERT_TRUE(screenArrived("baobao"));
    h().waitFrames(2);
    std::vector<std::string> problems;
    for (const auto& line : traceSince(mark))
        if (line.find("baobao.movie:") != std::string::npos) problems.push_back(line);
    // Exactly one line: a fault must be neither passed over in silence nor reported again by each
    // part it touches. The assertion also guards the indexing below.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
    const auto said = rt::ContentMessage::parse(problems[0]);
    EXPECT_EQ(said.file, "Volume2/lession2/baobao.movie");
    // A fault in the params carries a pointer, which is put back in front of the text. A missing
    // element has none, so its line is compared from the words missing elements on.
    EXPECT_EQ((said.pointer.empty() ? "" : said.pointer + ": ") + said.what, c.line);
    // The standard buttons still work: the restart is heard.
    const auto sounds = soundMark();
    click("btnRestart");
    // A new sound after the click shows that the restart button still answers although the content
    // is bad.
    EXPECT_FALSE(soundsSince(sounds).empty());
}

// Pointers go down to the faulty entry and count from 0. The answer [[0, 5], ...] in set 10 fails
// at /params/answer/0/1, since 5 is outside 0..2, while item 9 in set 1 fails at
// /params/answer/1/1. The last function turns each name into part of the test name, so names must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PracticeContent,
    ::testing::Values(
        BadPractice{
            "SlotMissing",
            5,
            {{"answer", {0, 1, 2}}},
            "area2",
            "missing elements area2; the Drag_Fill task cannot be played: the check shows nothing"},
        BadPractice{"KeyTooShort",
                    5,
                    {{"answer", {0, 1}}},
                    "",
                    "/params/answer: has 2 entries, the screen needs an array of 3 integers; the "
                    "Drag_Fill task cannot be played: the check shows nothing"},
        BadPractice{"AnyOfNamesNoPiece", 10,
                    json::parse(R"({"answer": [[0, 5], [], [], [], [], []]})"), "",
                    "/params/answer/0/1: is 5, not a piece index 0..2; the Drag_Fill2 task cannot "
                    "be played: the check shows nothing"},
        BadPractice{"BinMissing", 1, json::parse(R"({"answer": [[1, 2], [3, 4], [5, 6]]})"), "b2",
                    "missing elements b2; the sorting works without them"},
        BadPractice{"BinKeyNamesNoItem", 1, json::parse(R"({"answer": [[1, 2], [3, 9], [5, 6]]})"),
                    "", "/params/answer/1/1: is 9, not an item 1..6; the check shows nothing"},
        BadPractice{"CountMissing", 6, json::object(), "",
                    "/params/answer: is missing, the screen needs an array of 1 integer; the check "
                    "shows nothing"},
        BadPractice{"TargetMissing", 16, json::object(), "b4",
                    "missing elements b4; the shape matching works without them"},
        BadPractice{"PotMissing", 11, json::object(), "a2",
                    "missing elements a2; the pen colouring works without them"},
        BadPractice{"StoneMissing", 14, json::object(), "b3",
                    "missing elements b3; the stepping-stone path works without them"},
        BadPractice{"BorrowIsNoBorrow", 5, json::parse(R"({"borrow": 12})"), "",
                    R"(/params/borrow: must be {"set": 1..20, "kind": "baobao"}; only the )"
                    "standard buttons work"},
        BadPractice{"BorrowNamesNoRow", 5, json::parse(R"({"borrow": "number-card"})"), "",
                    R"(/params/borrow: is "number-card", which names no row; only the )"
                    "standard buttons work; did you mean number-cards?"}),
    [](const auto& param) { return std::string(param.param.name); });

// A practice movie plays its own set's row or the one it borrows, its keys
// read from its own params; a borrow that names no practice row is refused as
// for every screen kind.
TEST(PracticeBinding, BorrowsAndKeysAreReadAtBinding) {
    // One text for every refused borrow, whether it is a number, a game row's name, another kind,
    // set 21 or a set too large for a signed 64-bit integer. That last one must not wrap round
    // into a valid set.
    const std::string badBorrow = R"(/params/borrow must be {"set": 1..20, "kind": "baobao"})";
    const json labels = {2, 3, 4, 5, 6};
    // A problem and a played row can go together: the answer 9, which no card carries, keeps row 8
    // but leaves no makers. No makers is not a fault in itself, as set 16's own screen binds
    // without a problem and has none.
    struct Case {
        const char* what;
        int set;
        json params;
        std::string problem;
        int played;  // the row played, 0 for none
        std::size_t makers;
    } cases[] = {
        {"a box may ask to stay empty", 8, {{"labels", labels}, {"answer", {"", 4}}}, "", 8, 1},
        {"a label no card carries",
         8,
         {{"labels", labels}, {"answer", {"9", 4}}},
         R"(/params/answer/0 is "9", which no card carries: it can never be met)",
         8,
         0},
        {"another set's shared mechanic",
         4,
         {{"borrow", {{"set", 5}, {"kind", "baobao"}}}, {"answer", {0, 1, 2}}},
         "",
         5,
         1},
        {"another set's screen of its own",
         5,
         {{"borrow", {{"set", 16}, {"kind", "baobao"}}}},
         "",
         16,
         0},
        {"a number", 5, {{"borrow", 7}}, badBorrow, 0, 0},
        {"a row by its name",
         5,
         {{"borrow", "number-cards"}, {"labels", {"2", "3", "4", "5"}}, {"answer", {"3"}}},
         "",
         7,
         1},
        {"a game row by its name", 5, {{"borrow", "link-pairs"}}, badBorrow, 0, 0},
        {"another kind", 5, {{"borrow", {{"set", 5}, {"kind", "game1"}}}}, badBorrow, 0, 0},
        {"no such set", 5, {{"borrow", {{"set", 21}, {"kind", "baobao"}}}}, badBorrow, 0, 0},
        {"a set past every integer",
         5,
         {{"borrow", {{"set", 18446744073709551614ull}, {"kind", "baobao"}}}},
         badBorrow,
         0,
         0},
    };
    // The rows run without a player, since binding needs only the set, the params and a movie
    // name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto b = tadpole::bindPractice(c.set, c.params, "m.movie");
        EXPECT_EQ(b.problem, c.problem);
        // A refused borrow leaves the row null; it does not fall back on the row of the movie's
        // own set.
        EXPECT_EQ(b.row, c.played ? tadpole::PracticeTable::find(c.played) : nullptr);
        // Its buttons are those of the row it plays, or its own set's.
        EXPECT_EQ(b.set, c.played ? c.played : c.set);
        EXPECT_EQ(b.makers.size(), c.makers);
    }
}

using PracticeBorrow = PlayerTest;

// Set 4's own sorting screen gives way to set 5's slots, borrowed.
TEST_F(PracticeBorrow, TheMoviePlaysTheRowItBorrows) {
    // The name and the expected line stay empty because practiceMovie reads only the set, the
    // params and the omitted element.
    const BadPractice borrowing{
        "", 4, {{"borrow", {{"set", 5}, {"kind", "baobao"}}}, {"answer", {0, 1, 2}}}, "", ""};
    content.write("Volume2/lession2/lesson.json", R"({"format": 1, "set": 4})");
    content.write("Volume2/lession2/baobao.movie", practiceMovie(borrowing));
    start();
    click("btn1");
    ASSERT_TRUE(menuArrived());
    // Taken before the screen opens so that the same mark serves both the search for problems and
    // the search for the cheer.
    const auto mark = traceMark();
    click("a4");
    ASSERT_TRUE(screenArrived("baobao"));
    auto* shown = dynamic_cast<tadpole::PracticeScreen*>(screen().get());
    ASSERT_TRUE(shown);
    // The screen reports the set it plays, 5, and not the lesson's set, 4.
    EXPECT_EQ(shown->set(), 5);
    // Rules out the sorting screen that set 4 would have shown without the borrow.
    EXPECT_EQ(dynamic_cast<tadpole::BinSortScreen*>(shown), nullptr);
    for (const auto& line : traceSince(mark))
        EXPECT_EQ(line.find("baobao.movie:"), std::string::npos) << line;
    // The answer 0, 1, 2 puts piece n into slot n. All three drags must succeed, or the check
    // would judge an unfinished board.
    ASSERT_TRUE(h().drag("btn0", "area0")) << h().lastError();
    ASSERT_TRUE(h().drag("btn1", "area1")) << h().lastError();
    ASSERT_TRUE(h().drag("btn2", "area2")) << h().lastError();
    click("btnCheck");
    // The cheer is recognised by a trace line that begins with the path of a dui movie; rfind with
    // position 0 tests only the start of the line. It shows that the borrowed row is judged by the
    // answer in this movie's own params.
    bool cheered = false;
    for (const auto& line : traceSince(mark))
        cheered = cheered || line.rfind("Volume2/Shared/Swfs/dui", 0) == 0;
    EXPECT_TRUE(cheered);
}

}  // namespace
