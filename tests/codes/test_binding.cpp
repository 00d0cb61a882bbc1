/*
 * Drives the player by clicks and checks how game screens bind to their lesson's task, and what
 * the trace says when they cannot. A test writes or alters content, calls start, opens a game,
 * walks on with btnNext and then reads the trace, the sounds or the screen's playable state.
 * Content is written before start, and a step that should open a screen is followed by a wait for
 * its arrival before the next click. Tests with a table of cases run a new player for each,
 * dropping the Common instance and the harness at the end of the round.
 */
#include <gtest/gtest.h>

#include "Codes/games/GameScreen.h"
#include "Codes/games/Variants.h"
#include "CodesFixture.h"

namespace codestest {
namespace {

using BindingTest = PlayerTest;

// Null when the screen shown is of another type, which the callers test before they use it.
tadpole::GameScreen* game(const rt::ClipPtr& s) {
    return dynamic_cast<tadpole::GameScreen*>(s.get());
}

// Lines naming the file since `from`.
std::vector<std::string> linesNaming(const std::vector<std::string>& lines,
                                     const std::string& file) {
    std::vector<std::string> out;
    // The colon separates complaints from other lines: "file: ..." and "file:2: ..." match, a line
    // that is only the path does not.
    for (const auto& l : lines)
        if (l.rfind(file + ":", 0) == 0) out.push_back(l);
    return out;
}

// Walks the chain from game1 to game4 and checks at each stop that the screen has its own number
// and a playable task.
TEST_F(BindingTest, LessonSetOneBindsEachGameToItsMechanic) {
    start();
    openGame1();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("game" + std::to_string(k));
        auto s = screen();
        ASSERT_TRUE(game(s));
        EXPECT_EQ(game(s)->kind(), k);
        EXPECT_TRUE(game(s)->playable());
        EXPECT_EQ(game(s)->crtLes, "Game" + std::to_string(k));
        // game4 ends the chain, so there is no further click to wait for.
        if (k < 4) {
            click("btnNext");
            ASSERT_TRUE(screenArrived("game" + std::to_string(k + 1)));
        }
    }
    // Complaints about a movie have this form, so its absence means that all four keys were
    // accepted.
    EXPECT_FALSE(traced(".movie: "));
}

// Every malformed key gives one line naming the movie and what is wrong; the
// screen opens without a task, check shows nothing, return still works.
TEST_F(BindingTest, BadKeyLeavesTheTaskInertAndTheScreenUsable) {
    // `says` is the part of the trace line that tells what is wrong; the line's opening and ending
    // are checked apart for all cases.
    struct Case {
        int kind;
        json params;
        const char* says;
    };
    // The key of game1 links ten elements by index and must be symmetric: in 5,6,7,8,9,0,1,2,3
    // entry 0 names 5 and entry 5 names 0. Entry 9 would have to be 4, which is why 4.5 and 10 are
    // tried there. In 1,2 entry 0 names 1, but entry 1 names 2 and not 0.
    const Case cases[] = {
        {1, json::object(), "/params/answer: is missing, the screen needs an array of 10 integers"},
        {1, json::array({1, 2}), "/params/answer: is missing"},
        {1,
         {{"answer", "5,6"}},
         "/params/answer: is \"5,6\", the screen needs an array of 10 integers"},
        {1,
         {{"answer", {5, 6, 7, 8, 9, 0, 1, 2, 3}}},
         "/params/answer: has 9 entries, the screen needs an array of 10 integers"},
        {1,
         {{"answer", {5, 6, 7, 8, 9, 0, 1, 2, 3, 4.5}}},
         "/params/answer/9: is 4.5, the screen needs an integer"},
        {1,
         {{"answer", {5, 6, 7, 8, 9, 0, 1, 2, 3, 10}}},
         "/params/answer/9: is 10, not an element index 0..9"},
        {1,
         {{"answer", {0, -1, -1, -1, -1, -1, -1, -1, -1, -1}}},
         "/params/answer/0: links the element to itself"},
        {1,
         {{"answer", {1, 2, -1, -1, -1, -1, -1, -1, -1, -1}}},
         "/params/answer/0: is 1 but /params/answer/1 is 2 (the key must be symmetric)"},
        {2, {{"answer", {2, 3, 4, 0}}}, "/params/answer/3: is 0, not a frame 1..5"},
        {2, {{"answer", {2, 3, 4, 6}}}, "/params/answer/3: is 6, not a frame 1..5"},
        {4,
         {{"answer", {2, 3}}},
         "/params/answer: has 2 entries, the screen needs an array of 25 integers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.dump());
        const std::string file = "Volume2/lession1/game" + std::to_string(c.kind) + ".movie";
        // The way to a later game leads through game1, so game1 gets a good key unless it is the
        // one under test.
        writeGame(1, c.kind == 1 ? c.params : set1Key(1));
        writeGame(c.kind, c.params);
        start();
        openGame1();
        // Later games are reached by the chain only: one click for game2, three for game4. The
        // last click of either way is awaited below the inner block.
        if (c.kind != 1) {
            click("btnNext");
            if (c.kind == 4) {
                ASSERT_TRUE(screenArrived("game2"));
                click("btnNext");
                ASSERT_TRUE(screenArrived("game3"));
                click("btnNext");
            }
            ASSERT_TRUE(screenArrived("game" + std::to_string(c.kind)));
        }
        const auto lines = linesNaming(h().runtime().trace.lines(), file);
        // One line per broken key, however much is wrong with it. It must stop the test, since
        // lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("task cannot be played: the check shows nothing"),
                  std::string::npos)
            << lines[0];
        EXPECT_FALSE(game(screen())->playable());

        // The two frames give a feedback movie the time to be asked for, so that its absence means
        // something.
        click("btnCheck");
        h().waitFrames(2);
        EXPECT_FALSE(traced("Shared/Swfs/")) << "an inert task shows no feedback";
        click("btnReturn");
        EXPECT_FALSE(h().find("container")->visible());
        // Common is a single shared instance that would outlive the harness, so it is dropped as
        // well and the next case starts with a new one.
        tadpole::Common::destroyInstance();
        harness.reset();
    }
}

TEST_F(BindingTest, MissingElementsAreNamedInOneLine) {
    // The last argument names the elements left out of the movie.
    writeGame(2, set1Key(2), {"btn1", "color3"});
    start();
    openGame1();
    click("btnNext");
    ASSERT_TRUE(screenArrived("game2"));
    const auto lines = linesNaming(h().runtime().trace.lines(), "Volume2/lession1/game2.movie");
    // Two elements are missing, yet there is one line that names both.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "Volume2/lession1/game2.movie: missing elements btn1, color3; the Print_Jump task "
              "cannot be played: the check shows nothing");
    // The chain still works both ways.
    click("btnPrev");
    EXPECT_TRUE(screenArrived("game1"));
}

// A standard button is no part of the task: its absence is reported, but unlike a missing task
// element it leaves the screen playable.
TEST_F(BindingTest, MissingStandardButtonIsNamedAndTheOthersWork) {
    writeGame(2, set1Key(2), {"btnCheck"});
    start();
    openGame1();
    click("btnNext");
    ASSERT_TRUE(screenArrived("game2"));
    const auto lines = linesNaming(h().runtime().trace.lines(), "Volume2/lession1/game2.movie");
    // The whole list is compared, so no second line about the task may follow.
    EXPECT_EQ(lines,
              std::vector<std::string>{"Volume2/lession1/game2.movie: missing element btnCheck"});
    EXPECT_TRUE(game(screen())->playable());
    click("btnPrev");
    EXPECT_TRUE(screenArrived("game1"));
}

// The content of game1 has a previous button and that of game4 a next button,
// but lesson set 1's chain runs from game1 to game4: neither is wired.
TEST_F(BindingTest, ChainEndsLeaveTheContentsOwnButtonsUnwired) {
    start();
    openGame1();
    auto first = screen();
    auto mark = traceMark();
    click("btnPrev");
    h().waitFrames(2);
    // Nothing at all may be traced, neither a load nor a complaint.
    EXPECT_EQ(traceSince(mark), std::vector<std::string>{});
    // The same object as before the click; a game1 loaded afresh would be another one and fail.
    EXPECT_EQ(screen(), first);
    // Waits for each arrival, so that the click under test falls on game4 and not on a screen
    // still changing.
    for (int k = 2; k <= 4; ++k) {
        click("btnNext");
        ASSERT_TRUE(screenArrived("game" + std::to_string(k)));
    }
    auto last = screen();
    mark = traceMark();
    click("btnNext");
    h().waitFrames(2);
    EXPECT_EQ(traceSince(mark), std::vector<std::string>{});
    EXPECT_EQ(screen(), last);
}

// Restart forwards to the mechanic's reset: a right answer checked, restarted
// and checked again fails.
TEST_F(BindingTest, RestartPutsTheTaskBackBeforeTheNextCheck) {
    // Clicks that solve the task. In game1 they link btn0 with btn5 up to btn4 with btn9; in game2
    // each colour is picked before the button it goes to.
    const std::pair<int, std::vector<const char*>> cases[] = {
        {1, {"btn0", "btn5", "btn1", "btn6", "btn2", "btn7", "btn3", "btn8", "btn4", "btn9"}},
        {2, {"color0", "btn0", "color1", "btn1", "color2", "btn2", "color3", "btn3"}},
    };
    for (const auto& [kind, clicks] : cases) {
        SCOPED_TRACE("game" + std::to_string(kind));
        start();
        openGame1();
        if (kind == 2) {
            click("btnNext");
            ASSERT_TRUE(screenArrived("game2"));
        }
        for (const char* c : clicks) click(c);
        // True when the check led to exactly one trace line and it begins with the given feedback
        // movie. The lines are taken before the wait, so what happens while the feedback plays is
        // not counted.
        auto checked = [&](const char* feedback) {
            const auto mark = traceMark();
            click("btnCheck");
            const auto lines = traceSince(mark);
            h().waitFrames(8);  // the feedback has played out
            return lines.size() == 1 && lines[0].find(feedback) == 0;
        };
        // The first check must pass, or the failing one after the restart would prove nothing: it
        // could come from clicks that never solved the task.
        EXPECT_TRUE(checked("Volume2/Shared/Swfs/dui"));
        click("btnRestart");
        // No clicks lie between restart and check, so the wrong-answer movie can only come from a
        // task that was put back.
        EXPECT_TRUE(checked("Volume2/Shared/Swfs/cuo"));
        tadpole::Common::destroyInstance();
        harness.reset();
    }
}

TEST_F(BindingTest, UnreadableLessonSetIsReportedOncePerFolder) {
    // The text before the first bracket is 21 characters long, so bracket n stands in column 21 +
    // n. The outer object is level 1, which makes bracket 64, in column 85, the first at level 65:
    // hence ":1:85" below.
    const std::string deepSet =
        "{\"format\": 1, \"set\": " + std::string(32000, '[') + std::string(32000, ']') + "}";
    // What follows the file: where (a line, and a column for broken JSON), and what.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, ": is missing"},
        {"{\"format\": 1, \"set\": ", ":1:22: is not valid JSON"},
        {"{\"format\": 1,\n \"set\": \"x\"}", ":2: set is \"x\", it must be one of 1..20"},
        {"{\"format\": 1}", ": has no set; it must be one of 1..20"},
        {"{\"format\": 1, \"set\": 21}", ":1: set is 21, it must be one of 1..20"},
        {"{\"format\": 2, \"set\": 1}", ":1: format is 2, it must be 1"},
        // As deep as the file may hold: quoting the value once overflowed the stack.
        {deepSet.c_str(), ":1:85: is nested deeper than 64 levels"},
        // A long wrong value is quoted cut short.
        {"{\"format\": \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\", \"set\": 1}",
         ":1: format is \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa..., it must be 1"},
    };
    // The column of broken JSON is where reading stopped: the second text ends after 21 characters
    // and is reported at column 22.
    for (const auto& [text, says] : cases) {
        SCOPED_TRACE(says);
        const std::string file = "Volume2/lession1/lesson.json";
        // Removed first, so that a null text really leaves the folder without the file.
        std::filesystem::remove(content.root() / file);
        if (text) content.write(file, text);
        start();
        openGame1();
        auto s = game(screen());
        ASSERT_TRUE(s);
        // Without a set the screen has no task, but it is still a game screen.
        EXPECT_FALSE(s->playable());
        // The content's own next button still walks on; the folder is read once.
        click("btnNext");
        ASSERT_TRUE(screenArrived("game2"));
        const auto lines = linesNaming(h().runtime().trace.lines(), file);
        // Two screens of the folder have been opened by now, and there is still just one line.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], file + says + "; the lesson set is unknown");
        // The fault lies with the folder's file, so game1 gets no line of its own.
        EXPECT_TRUE(
            linesNaming(h().runtime().trace.lines(), "Volume2/lession1/game1.movie").empty());
        click("btnReturn");
        EXPECT_FALSE(h().find("container")->visible());
        tadpole::Common::destroyInstance();
        harness.reset();
    }
}

// Set 6 is a valid number, so the file is accepted; it is the search for a game1 row that comes
// back empty.
TEST_F(BindingTest, SetWithoutARowGivesStandardButtonsOnly) {
    content.write("Volume2/lession2/lesson.json", R"({"format": 1, "set": 6})");
    content.write("Volume2/lession2/game1.movie", gameMovie(1, set1Key(1)));
    start();
    // Home buttons count from 0, so btn1 opens lesson 2, whose files were written above.
    click("btn1");
    ASSERT_TRUE(menuArrived());
    click("a3");
    ASSERT_TRUE(screenArrived("game1"));
    // The line names the movie and not lesson.json, since the file itself is in order.
    EXPECT_TRUE(traced("Volume2/lession2/game1.movie: lesson set 6 has no game1 variant"));
    EXPECT_FALSE(game(screen())->playable());
    click("btnReturn");
    EXPECT_FALSE(h().find("container")->visible());
}

TEST_F(BindingTest, MissingEntryMovieIsNamedAndNothingElseChanges) {
    start();
    click("btn0");
    ASSERT_TRUE(menuArrived());
    const auto mark = traceMark();
    click("a1");  // lesson 1 has no qingjing movie
    // A fixed wait, as no screen will arrive that could be waited for.
    h().waitMs(200);
    const auto lines = traceSince(mark);
    // A line that is only the path does not count; the movie has to be named together with what
    // happened to it.
    const bool named = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Volume2/lession1/qingjing.movie") != std::string::npos &&
               l != "Volume2/lession1/qingjing.movie";
    });
    EXPECT_TRUE(named);
    // The menu stays in front: its container is still hidden and its logo still shown.
    EXPECT_FALSE(h().find("container")->visible());
    EXPECT_TRUE(h().find("mcLogo")->visible());
    // The menu still opens what exists.
    click("a3");
    EXPECT_TRUE(screenArrived("game1"));
}

}  // namespace
}  // namespace codestest

namespace codestest {
namespace {

// Who asks for the intro at opening: the lesson's own word wins over its
// volume's; a setting written badly is named once and asks nothing.
TEST_F(BindingTest, IntroAtOpeningIsAskedByTheLessonOrItsVolume) {
    struct Case {
        const char* lesson;  // lesson.json of lesson 1
        const char* volume;  // Volume2/volume.json, or none
        bool speaks;
        const char* says;  // the one trace line, or none
    };
    const char* plain = R"({"format": 1, "set": 1})";
    // The fourth case sets the two files against each other: the lesson's false beats the volume's
    // true. In the last one the text breaks off after 32 characters, so the error is reported at
    // column 33.
    const Case cases[] = {
        {plain, nullptr, false, nullptr},
        {R"({"format": 1, "set": 1, "introOnOpen": true})", nullptr, true, nullptr},
        {plain, R"({"format": 1, "introOnOpen": true})", true, nullptr},
        {R"({"format": 1, "set": 1, "introOnOpen": false})",
         R"({"format": 1, "introOnOpen": true})", false, nullptr},
        {"{\"format\": 1, \"set\": 1,\n \"introOnOpen\": \"yes\"}", nullptr, false,
         "Volume2/lession1/lesson.json:2: introOnOpen is \"yes\", it must be true or false; the "
         "screens wait for a tap"},
        {"{\"format\": 1, \"set\": 1,\n \"introOnOpn\": true}", nullptr, false,
         "Volume2/lession1/lesson.json:2: unknown key \"introOnOpn\"; it is left alone; did you "
         "mean introOnOpen?"},
        {plain, R"({"introOnOpen": true})", false,
         "Volume2/volume.json: has no format, it must be 1; its settings are left out"},
        {plain, "{\"format\": 1, \"introOnOpen\": tru", false,
         "Volume2/volume.json:1:33: is not valid JSON; its settings are left out"},
    };
    // The line the sound log gets when the intro of game1 starts.
    const std::string intro = "play Volume2/lession1/Sounds/Game1_Intro.mp3";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lesson) + " / " + (c.volume ? c.volume : "no volume.json"));
        content.write("Volume2/lession1/lesson.json", c.lesson);
        // The content folder is shared by all rounds, so the volume.json of the round before has
        // to go.
        std::filesystem::remove(content.root() / "Volume2/volume.json");
        if (c.volume) content.write("Volume2/volume.json", c.volume);
        start();
        openGame1();
        h().waitMs(2000);  // game1's title (1.5 s) has played out
        const auto log = soundsSince(0);
        // Counted and not just searched for: an intro that starts twice fails too.
        EXPECT_EQ(std::count(log.begin(), log.end(), intro), c.speaks ? 1 : 0);
        // A badly written setting costs the intro only, never the task.
        EXPECT_TRUE(game(screen())->playable());
        // The lines about both files are put together, so a complaint about the wrong file, or a
        // second one, fails the comparison.
        std::vector<std::string> said =
            linesNaming(h().runtime().trace.lines(), "Volume2/lession1/lesson.json");
        for (const auto& l : linesNaming(h().runtime().trace.lines(), "Volume2/volume.json"))
            said.push_back(l);
        EXPECT_EQ(said, c.says ? std::vector<std::string>{c.says} : std::vector<std::string>{});
        tadpole::Common::destroyInstance();
        harness.reset();
    }
}

}  // namespace
}  // namespace codestest
