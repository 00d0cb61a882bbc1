/*
 * Plays the home screen through the test harness: its intro, page buttons, lesson buttons, exit
 * button, and the opening and closing of a lesson menu. Clicks go through the fixture, and the
 * effects are read from the display tree, from Common's mainDir and from the trace and sound logs.
 * The logs keep growing, so a test takes a mark before the click and looks only at what came after
 * it. A menu loads after the click that asks for it, so tests that need its contents wait with
 * menuArrived() first.
 */
#include <gtest/gtest.h>

#include "CodesFixture.h"
#include "runtime/display/TextField.h"

namespace codestest {
namespace {

using IndexTest = PlayerTest;

// Gives null when the object is missing or is not a Clip. The pointer is borrowed from the display
// tree and should not be kept across a change of screen.
rt::Clip* clip(const rt::DisplayObjectPtr& o) { return dynamic_cast<rt::Clip*>(o.get()); }

TEST_F(IndexTest, StartsFullScreenOnThePageOfItsVolumeWithTheIntroAndNoLogo) {
    start();
    EXPECT_TRUE(h().runtime().fullScreen);
    EXPECT_EQ(common().contentDir, "Volume2/");
    EXPECT_EQ(common().mainDir, "");
    ASSERT_TRUE(clip(h().find("mcMenu")));
    // mcMenu shows the first page on frame 2 and the second on frame 22, so the frame number tells
    // which page is open.
    EXPECT_EQ(clip(h().find("mcMenu"))->currentFrame(), 2);
    EXPECT_FALSE(h().find("mcLogo")->visible());
    EXPECT_TRUE(h().find("mcIntro1")->visible());
    EXPECT_FALSE(h().find("mcIntro2")->visible());
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(h().find("mc" + std::to_string(i))->visible(), i < 10) << "mc" << i;
    // Falls back to "(none)" when the page button has no text field, so the comparison fails with
    // a readable value instead of dereferencing null.
    auto txt = [&](const std::string& page) {
        auto t = std::dynamic_pointer_cast<rt::TextField>(h().find(page + "/txt"));
        return t ? t->text() : "(none)";
    };
    EXPECT_EQ(txt("btnPage0"), "2-1");
    EXPECT_EQ(txt("btnPage1"), "2-2");
}

TEST_F(IndexTest, IntroHidesAfterOneSecondWhateverHappens) {
    start();
    // The two waits bracket the limit: after 999 ms the intro still shows, after 1001 ms it is
    // gone.
    h().waitMs(999);
    EXPECT_TRUE(h().find("mcIntro1")->visible());
    h().waitMs(2);
    EXPECT_FALSE(h().find("mcIntro1")->visible());
    EXPECT_FALSE(h().find("mcIntro2")->visible());
}

TEST_F(IndexTest, ExitQuits) {
    start();
    EXPECT_FALSE(h().runtime().quitRequested);
    click("btnExit");
    EXPECT_TRUE(h().runtime().quitRequested);
}

// Lesson number = button number + 10 x page + 1; only btn0..btn9 are live.
TEST_F(IndexTest, LessonButtonsOpenTheMenuOfTheirLessonOnEitherPage) {
    // The cases take the first, a middle and the last live button of both pages; btn9 on the
    // second page gives 9 + 10 + 1 = 20, the highest lesson.
    struct Case {
        int page;
        const char* button;
        int lesson;
    };
    const Case cases[] = {{0, "btn0", 1},  {0, "btn2", 3},  {0, "btn9", 10},
                          {1, "btn0", 11}, {1, "btn2", 13}, {1, "btn9", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on page " + std::to_string(c.page));
        start();
        // The home screen opens on page 0, so only the second page needs a click. That click
        // itself sets mainDir to lesson 1, and the lesson button must then replace it.
        if (c.page == 1) click("btnPage1");
        const std::string n = std::to_string(c.lesson);
        const auto mark = traceMark();
        click(c.button);
        EXPECT_EQ(common().mainDir, "Volume2/lession" + n + "/");
        const auto lines = traceSince(mark);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Volume2/lession" + n + "/caidan.movie"),
                  lines.end());
        // One slot is in the container right after the click; the menu's arrival is not awaited
        // here.
        EXPECT_EQ(lesContainer()->numChildren(), 1);
        tadpole::Common::destroyInstance();
        harness.reset();
    }
}

TEST_F(IndexTest, FurtherLessonButtonsDoNothing) {
    start();
    for (int page : {0, 1}) {
        if (page == 1) click("btnPage1");
        // Read after the page click, because turning the page changes mainDir too.
        const std::string dir = common().mainDir;
        for (int i = 10; i < 14; ++i) {
            click("btn" + std::to_string(i));
            EXPECT_EQ(lesContainer()->numChildren(), 0) << "btn" << i;
            EXPECT_EQ(common().mainDir, dir);
        }
    }
}

TEST_F(IndexTest, PageButtonsTurnThePageAndClickThroughLessonOne) {
    start();
    // btnPage1 comes twice to show that the button of the page already open acts just as fully as
    // one that turns the page.
    for (const char* page : {"btnPage1", "btnPage1", "btnPage0"}) {
        SCOPED_TRACE(page);
        // Plants a different lesson, since the round before leaves mainDir at lession1 and the
        // check below would then pass without the click doing anything.
        common().mainDir = "Volume2/lession7/";
        const auto mark = soundMark();
        click(page);
        const bool second = std::string(page) == "btnPage1";
        EXPECT_EQ(clip(h().find("mcMenu"))->currentFrame(), second ? 22 : 2);
        EXPECT_EQ(common().mainDir, "Volume2/lession1/");
        const auto sounds = soundsSince(mark);
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play " + kDJ), sounds.end());
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(h().find("mc" + std::to_string(i))->visible(), i < 10) << "mc" << i;
    }
}

TEST_F(IndexTest, ArrivedMenuGetsAControllerAndTheLogo) {
    start();
    const auto mark = soundMark();
    // btn2 opens lesson 3, hence the lession3 paths below.
    click("btn2");
    ASSERT_TRUE(menuArrived());
    EXPECT_TRUE(h().find("mcLogo")->visible());
    const auto sounds = soundsSince(mark);
    EXPECT_NE(
        std::find(sounds.begin(), sounds.end(), "play Volume2/lession3/Sounds/Caidan_Intro.mp3"),
        sounds.end());
    // The controller is alive as long as its movie: its entries still answer later.
    h().waitMs(500);
    const auto traceAt = traceMark();
    // The menu entry a3 opens game1 of the lesson. Its path in the trace shows that the controller
    // still handled the click half a second after arrival.
    click("a3");
    const auto lines = traceSince(traceAt);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Volume2/lession3/game1.movie"), lines.end());
}

TEST_F(IndexTest, TwoQuickLessonClicksBothArriveAndClosingUnloadsTheLaterAndEmptiesAll) {
    start();
    click("btn0");
    click("btn1");
    // mainDir is set by the click and not by the arrival, so the last click decides, whichever
    // menu finishes loading first.
    EXPECT_EQ(common().mainDir, "Volume2/lession2/");
    ASSERT_TRUE(menuArrived(2));
    auto c = lesContainer();
    // The children stand in the order of the clicks, which puts the menu of lesson 2 on top, where
    // it receives btnBack.
    auto first = std::dynamic_pointer_cast<rt::LoadingSlot>(c->childAt(0));
    auto later = std::dynamic_pointer_cast<rt::LoadingSlot>(c->childAt(1));
    EXPECT_EQ(first->path(), "Volume2/lession1/caidan.movie");
    EXPECT_EQ(later->path(), "Volume2/lession2/caidan.movie");
    // Both movies are held here before closing, because the slots leave the container and the test
    // still has to ask the movies whether they were unloaded.
    auto firstMovie = first->loadedMovie();
    auto laterMovie = later->loadedMovie();

    click("btnBack");  // the topmost menu's: the later one
    EXPECT_TRUE(laterMovie->unloaded());
    EXPECT_FALSE(firstMovie->unloaded());
    // Closing takes both slots out of the container, though unloaded() turns true for the later
    // movie alone.
    EXPECT_EQ(lesContainer()->numChildren(), 0);
    EXPECT_FALSE(h().find("mcLogo")->visible());
}

// The home screen hears the screens' requests too and ignores them: outside a
// lesson menu they change nothing.
TEST_F(IndexTest, ScreenRequestsOutsideALessonMenuChangeNothing) {
    start();
    // Loads a game straight into the lesson container with a callback that does nothing, so no
    // lesson menu is there to take up the requests from its buttons.
    auto slot =
        common().LoadSwf("Volume2/lession1/game1.movie", lesContainer().get(), [](rt::ClipPtr) {});
    ASSERT_TRUE(settle([&] { return slot->content() != nullptr; }));
    const auto screenMovie = slot->loadedMovie();
    const auto mark = traceMark();
    click("btnNext");
    click("btnReturn");
    h().waitFrames(2);
    EXPECT_EQ(traceSince(mark), std::vector<std::string>{});
    EXPECT_FALSE(screenMovie->unloaded());
    // The slot must still hold the root of the same movie; a reload under the same path would show
    // up here.
    EXPECT_EQ(slot->content(), screenMovie->root());
    EXPECT_EQ(lesContainer()->numChildren(), 1);
    EXPECT_FALSE(h().find("mcLogo")->visible());
    EXPECT_EQ(common().mainDir, "");
}

TEST_F(IndexTest, ClosingTheLessonPlaysTheClickAfterTheUnloadStoppedTheIntro) {
    start();
    click("btn0");
    ASSERT_TRUE(menuArrived());
    const std::string intro = "Volume2/lession1/Sounds/Caidan_Intro.mp3";
    const auto mark = soundMark();
    click("btnBack");
    const auto sounds = soundsSince(mark);
    auto stop = std::find(sounds.begin(), sounds.end(), "stop " + intro);
    auto dj = std::find(sounds.begin(), sounds.end(), "play " + kDJ);
    // Both sounds must be found before their order is compared, as an end iterator would make the
    // comparison meaningless.
    ASSERT_NE(stop, sounds.end());
    ASSERT_NE(dj, sounds.end());
    EXPECT_LT(stop, dj);
    // The search starts at the click sound: it must begin after the intro's stop, and nothing may
    // cut it off afterwards.
    EXPECT_EQ(std::find(dj, sounds.end(), "stop " + kDJ), sounds.end());
    EXPECT_EQ(lesContainer()->numChildren(), 0);
    EXPECT_FALSE(h().find("mcLogo")->visible());
    // The home screen is live again and mainDir still names the lesson last opened.
    EXPECT_EQ(common().mainDir, "Volume2/lession1/");
    click("btn1");
    EXPECT_EQ(common().mainDir, "Volume2/lession2/");
}

// The pads and page buttons answer the pointer over them.
TEST_F(IndexTest, ButtonsGlowWhileThePointerIsOverThem) {
    start();
    // Waits past the one second that the intro shows, so the pointer meets the buttons with the
    // intro gone.
    h().waitMs(1100);
    for (const char* name : {"btn3", "btnPage1"}) {
        SCOPED_TRACE(name);
        auto button = h().find(name);
        ASSERT_TRUE(button);
        // Asks for a point where the button is really hit, and asserts it before use because there
        // may be none.
        const auto over = h().hitPoint(*button);
        ASSERT_TRUE(over);
        h().move(*over);
        EXPECT_TRUE(button->glow());
        h().move({1, 1});  // the backdrop
        EXPECT_FALSE(button->glow());
    }
}

}  // namespace
}  // namespace codestest
