/*
 * Drives a small screen derived from Base through its buttons and checks what comes out: the sound
 * log, the trace lines, the button frames and the events that reach the menu clip. The BaseTest
 * constructor writes movies and sounds into the test content and registers TestScreen, so loading
 * game1.movie yields one. Its init, where the buttons are wired, runs when the screen first joins
 * the display, so flags must be set before that. Tests advance the player's clock to let sounds
 * and frames run.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/Base.h"
#include "framework/Common.h"
#include "framework/CustomEvent.h"
#include "framework/FoundElements.h"
#include "framework/MsgEvent.h"
#include "runtime/loader/ClassRegistry.h"
#include "runtime/loader/Loader.h"
#include "runtime/loader/Movie.h"

using frameworktest::FrameworkTest;
using frameworktest::plainMovie;
using tadpole::Common;

namespace {

// A game screen reduced to its frame: the standard buttons and counters for
// its restart and check actions.
class TestScreen : public tadpole::Base {
  public:
    int inits = 0, restarts = 0, checks = 0;
    bool title = false;           // plays the game title at start-up
    bool narrationToggle = true;  // btnIntro wired as the narration toggle

  protected:
    // Sets crtLes first because PlayTitle builds the sound path from it. The flags title and
    // narrationToggle are read here once, so changing them after the screen has joined the display
    // has no effect.
    void init() override {
        ++inits;
        crtLes = Common::lbGame1;
        PlayTitle(title);
        if (narrationToggle) AddBtnEvent(childAs<rt::Clip>("btnIntro"));
        AddBtnEvent(childAs<rt::Clip>("btnReturn"));
        AddBtnEvent(childAs<rt::Clip>("btnRestart"), [this] {
            ++restarts;
            rt::runtime().sound.stopAll();
        });
        AddBtnEvent(childAs<rt::Clip>("btnCheck"), [this] {
            ++checks;
            ShowCheer(true);
        });
        // No action, just a target: the request goes out as game2, in lower case. The empty target
        // of btnPrev gives a trace line and no request.
        AddBtnEvent(childAs<rt::Clip>("btnNext"), {}, "Game2");
        AddBtnEvent(childAs<rt::Clip>("btnPrev"), {}, "");
        // btnMissing is not in the movie, so report writes the missing-element line and there is
        // nothing to wire; mcOther exists, but its name matches no standard button behaviour.
        tadpole::ElementNeeds needs;
        needs.add("btnMissing", tadpole::ElementKind::Clip);
        const tadpole::FoundElements found(*this, needs);
        found.report(*this);
        AddBtnEvent(found.clip("btnMissing"));
        AddBtnEvent(childAs<rt::Clip>("mcOther"));
    }
};

// Buttons are 60 x 40 boxes in a row at y 10, 100 apart from x 10.
const char* screenMovie = R"({"format": 1, "class": "TestScreen",
  "art": {"box": {"svg": "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='40'><rect width='60' height='40' fill='#48c'/></svg>"}},
  "symbols": {"Btn": {"timeline": {"frames": 2, "actions": {"1": ["stop"]},
                                   "placements": [{"depth": 1, "to": 2, "art": "box"}]}}},
  "timeline": {"frames": 1, "actions": {"1": ["stop"]}, "placements": [
    {"depth": 1, "symbol": "Btn", "name": "btnIntro", "x": 10, "y": 10},
    {"depth": 2, "symbol": "Btn", "name": "btnReturn", "x": 110, "y": 10},
    {"depth": 3, "symbol": "Btn", "name": "btnRestart", "x": 210, "y": 10},
    {"depth": 4, "symbol": "Btn", "name": "btnCheck", "x": 310, "y": 10},
    {"depth": 5, "symbol": "Btn", "name": "btnNext", "x": 410, "y": 10},
    {"depth": 6, "symbol": "Btn", "name": "btnPrev", "x": 510, "y": 10},
    {"depth": 7, "symbol": "Btn", "name": "mcOther", "x": 610, "y": 10}]}})";

class BaseTest : public FrameworkTest {
  protected:
    BaseTest() {
        // The movie's root names the class TestScreen, so the factory has to be registered before
        // a test loads it.
        player.classes.define(
            "TestScreen", [](const rt::ClassContext&) { return std::make_shared<TestScreen>(); });
        content.write("Volume2/lession3/game1.movie", screenMovie);
        // The dui movies share one length of three frames, so waiting three frames is enough
        // whichever of them plays as feedback.
        for (int k = 1; k <= 4; ++k)
            content.write("Volume2/Shared/Swfs/dui" + std::to_string(k) + ".movie", plainMovie(3));
        content.writeMp3("Volume2/lession3/Sounds/Game1_Intro.mp3", 3000);
        content.writeMp3("Volume2/Shared/Sounds/Sd_DJ.mp3", 300);
        // Sound paths start from mainDir, so shared sounds are logged as
        // Volume2/lession3/../Shared/Sounds/, while the files are written under
        // Volume2/Shared/Sounds/. Expected strings must keep the .. part.
        common().mainDir = "Volume2/lession3/";
        common().contentDir = "Volume2/";
        menu = clipOnStage("menu");
        for (const char* type :
             {tadpole::CustomEvent::ReturnToIndexEvent, tadpole::CustomEvent::LoadSwf})
            menu->addEventListener(type, [this](rt::Event& e) {
                // A request is stored as its type, plus a space and the url when it is a MsgEvent:
                // "LoadSwf game2" or plain "ReturnToIndexEvent". A MsgEvent arriving here must
                // carry a string url.
                auto* msg = dynamic_cast<tadpole::MsgEvent*>(&e);
                requests.push_back(e.type() +
                                   (msg ? " " + msg->param()["url"].get<std::string>() : ""));
            });
    }

    // Gives null when the load does not finish or the movie's root is not a TestScreen, so callers
    // assert before use. Loading into a container off the display leaves init still to run.
    std::shared_ptr<TestScreen> loadScreen(rt::Container* into) {
        auto slot = common().LoadSwf("Volume2/lession3/game1.movie", into, [](rt::ClipPtr) {});
        if (!loaded(slot)) return nullptr;
        return std::dynamic_pointer_cast<TestScreen>(slot->content());
    }
    // A screen set up off the display as a binding would, then opened.
    std::shared_ptr<TestScreen> openScreen(bool introOnOpen, bool title,
                                           bool narrationToggle = true) {
        // The order matters: the load creates the screen without starting it, the settings go in,
        // and addChild on the menu then runs init with them.
        auto offStage = std::make_shared<rt::Clip>();
        auto s = loadScreen(offStage.get());
        if (!s) return nullptr;
        s->setIntroOnOpen(introOnOpen);
        s->title = title;
        s->narrationToggle = narrationToggle;
        menu->addChild(offStage);
        return s;
    }
    rt::ClipPtr button(const std::string& name) { return screen->childAs<rt::Clip>(name); }
    // A real pointer click at the middle of a button's box.
    void pointerClick(const std::string& name) {
        auto b = button(name);
        // Half of the 60 x 40 box: btnCheck at (310, 10) is pressed at (340, 30) while its parents
        // stay at the origin. Going through the stage lets a locked button refuse the press.
        const rt::Point p = b->localToGlobal({30, 20});
        player.stage->pointerDown(p);
        player.stage->pointerUp(p);
    }

    std::shared_ptr<rt::Clip> menu;
    std::shared_ptr<TestScreen> screen;
    std::vector<std::string> requests;
    const std::string intro = "Volume2/lession3/Sounds/Game1_Intro.mp3";
    const std::string titleSound = "Volume2/lession3/../Shared/Sounds/Game_Title.mp3";
};

TEST_F(BaseTest, StartsOnceWhenItFirstJoinsTheDisplay) {
    auto offStage = std::make_shared<rt::Clip>();
    screen = loadScreen(offStage.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->inits, 0);
    // The screen's parent joins the display, not the screen itself, and that is enough to run
    // init.
    menu->addChild(offStage);
    EXPECT_EQ(screen->inits, 1);
    EXPECT_EQ(screen->crtLes, "Game1");
    // Moved into a host area later: no second start-up.
    menu->addChild(screen);
    player.stage->removeChild(menu);
    player.stage->addChild(menu);
    EXPECT_EQ(screen->inits, 1);
}

TEST_F(BaseTest, IntroButtonTogglesNarrationByItsFrame) {
    screen = loadScreen(menu.get());
    ASSERT_NE(screen, nullptr);
    auto btn = button("btnIntro");
    auto mark = soundMark();
    // Frame 1 means silent and frame 2 means playing, so the first click plays and the second
    // stops the same file.
    click(*btn);
    EXPECT_EQ(btn->currentFrame(), 2);
    EXPECT_FALSE(btn->isPlaying());
    click(*btn);
    EXPECT_EQ(btn->currentFrame(), 1);
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"play " + intro, "stop " + intro}));
}

// The button shows whether its narration plays, so the first click after
// silence always plays.
TEST_F(BaseTest, IntroButtonGoesBackToFrameOneWhenItsNarrationStops) {
    screen = loadScreen(menu.get());
    ASSERT_NE(screen, nullptr);
    auto btn = button("btnIntro");
    click(*btn);
    // Just short of the 3000 ms file; the next 200 ms go past its end, to 3100 ms.
    player.clock.advanceBy(2900);
    EXPECT_EQ(btn->currentFrame(), 2) << "still playing";
    player.clock.advanceBy(200);  // the 3 s intro ends by itself
    EXPECT_EQ(btn->currentFrame(), 1);
    auto mark = soundMark();
    click(*btn);
    EXPECT_EQ(btn->currentFrame(), 2);
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"play " + intro});

    // Cut by another sound of the shared channel (the click of restart) ...
    common().PlayDJ();
    player.clock.advanceFrames(1);
    EXPECT_EQ(btn->currentFrame(), 1);
    // ... or by stopping every sound.
    click(*btn);
    rt::runtime().sound.stopAll();
    player.clock.advanceFrames(1);
    EXPECT_EQ(btn->currentFrame(), 1);
    mark = soundMark();
    click(*btn);
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"play " + intro});
}

struct OpeningCase {
    const char* name;
    bool introOnOpen, title, narrationToggle;
    // The sound log of the first 6 s, and btnIntro's frame at 1 s and at 6 s.
    std::vector<std::string> sounds;
    int frameAt1s, frameAt6s;
};

TEST_F(BaseTest, IntroPlaysOnceAtOpeningAfterTheTitleOnlyWhenContentAsks) {
    content.writeMp3("Volume2/Shared/Sounds/Game_Title.mp3", 800);
    const std::string t = titleSound, i = intro;
    const std::vector<OpeningCase> cases = {
        {"asked, after the title",
         true,
         true,
         true,
         {"play " + t, "end " + t, "play " + i, "end " + i},
         2,
         1},
        {"asked, at once without a title", true, false, true, {"play " + i, "end " + i}, 2, 1},
        {"asked, no narration toggle", true, false, false, {"play " + i, "end " + i}, 1, 1},
        {"not asked", false, true, true, {"play " + t, "end " + t}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before opening, since the title or intro may start as the screen joins the menu.
        const auto mark = soundMark();
        screen = openScreen(c.introOnOpen, c.title, c.narrationToggle);
        ASSERT_NE(screen, nullptr);
        player.clock.advanceBy(1000);
        EXPECT_EQ(button("btnIntro")->currentFrame(), c.frameAt1s);
        player.clock.advanceBy(5000);
        EXPECT_EQ(soundsSince(mark), c.sounds);
        EXPECT_EQ(button("btnIntro")->currentFrame(), c.frameAt6s);
        menu->removeAllChildren();
        screen.reset();
    }
}

// The intro waits for the title to end by itself. The mark is set after stopAll, so 5 s without a
// log entry shows that a cut title does not count as an end.
TEST_F(BaseTest, ATitleCutBeforeItsEndLeavesTheIntroUnsaid) {
    content.writeMp3("Volume2/Shared/Sounds/Game_Title.mp3", 800);
    screen = openScreen(true, true);
    ASSERT_NE(screen, nullptr);
    click(*button("btnReturn"));
    rt::runtime().sound.stopAll();  // as the menu does when the child leaves
    const auto mark = soundMark();
    player.clock.advanceBy(5000);
    EXPECT_TRUE(soundsSince(mark).empty());
}

TEST_F(BaseTest, NextAndPrevRequestTheLowerCasedScreenOrReportAnEmptyUrl) {
    screen = loadScreen(menu.get());
    ASSERT_NE(screen, nullptr);
    // The empty url is tried first, while requests is still empty, so the check proves that
    // btnPrev sent nothing.
    click(*button("btnPrev"));
    EXPECT_TRUE(traced("url is empty"));
    EXPECT_TRUE(requests.empty());
    click(*button("btnNext"));
    click(*button("btnReturn"));
    EXPECT_EQ(requests, (std::vector<std::string>{"LoadSwf game2", "ReturnToIndexEvent"}));
}

TEST_F(BaseTest, RestartPlaysTheClickSoundBeforeItsAction) {
    screen = loadScreen(menu.get());
    ASSERT_NE(screen, nullptr);
    const auto mark = soundMark();
    click(*button("btnRestart"));
    EXPECT_EQ(screen->restarts, 1);
    // The action stops all sounds, so it cuts the click sound at once.
    EXPECT_EQ(
        soundsSince(mark),
        (std::vector<std::string>{"play Volume2/lession3/../Shared/Sounds/Sd_DJ.mp3", "stopall"}));
}

TEST_F(BaseTest, CheckIsLockedWhileItsFeedbackPlaysAndTheRestStaysLive) {
    screen = loadScreen(menu.get());
    ASSERT_NE(screen, nullptr);
    pointerClick("btnCheck");
    ASSERT_EQ(screen->checks, 1);
    // ShowCheer adds its feedback as the last child, so the slot is taken here before other clicks
    // can change the list.
    auto feedback =
        std::dynamic_pointer_cast<rt::LoadingSlot>(screen->childAt(screen->numChildren() - 1));
    ASSERT_NE(feedback, nullptr);
    ASSERT_TRUE(loaded(feedback));
    auto feedbackRoot = feedback->content();
    // The repeated check click must be ignored, while restart and return still answer: checks
    // stays 1, restarts becomes 1.
    pointerClick("btnCheck");
    pointerClick("btnRestart");
    pointerClick("btnReturn");
    EXPECT_EQ(screen->checks, 1);
    EXPECT_EQ(screen->restarts, 1);
    EXPECT_EQ(requests, std::vector<std::string>{"ReturnToIndexEvent"});

    player.clock.advanceFrames(3);  // the three-frame feedback has ended
    // The end of the feedback makes its root inert and unlocks btnCheck, so the next click counts.
    EXPECT_TRUE(feedbackRoot->inert());
    pointerClick("btnCheck");
    EXPECT_EQ(screen->checks, 2);
}

TEST_F(BaseTest, ButtonsTheScreenLacksOrCannotWireAreReportedOnce) {
    screen = loadScreen(menu.get());
    ASSERT_NE(screen, nullptr);
    const auto& lines = player.trace.lines();
    auto count = [&](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        });
    };
    // Named once, by the lookup: wiring the button that is not there adds no line.
    EXPECT_EQ(count("Volume2/lession3/game1.movie: missing element btnMissing"), 1);
    EXPECT_EQ(count("btnMissing"), 1);
    EXPECT_EQ(count("no standard button behaviour for mcOther"), 1);
}

struct TitleCase {
    const char* crtLes;
    const char* label;
    const char* path;
};

// The title drops the trailing number of crtLes, so Game10 gives Game_Title and TanMi2 gives
// TanMi_Title. A non-empty label is used whole instead: Game3 gives Game3_Title. The intro path
// keeps the number.
TEST_F(BaseTest, TitleFoldsTheScreenLabelAndIntroKeepsIt) {
    const std::vector<TitleCase> titles = {
        {"Game1", "", "Volume2/lession3/../Shared/Sounds/Game_Title.mp3"},
        {"Game10", "", "Volume2/lession3/../Shared/Sounds/Game_Title.mp3"},
        {"TanMi1", "", "Volume2/lession3/../Shared/Sounds/TanMi_Title.mp3"},
        {"TanMi2", "", "Volume2/lession3/../Shared/Sounds/TanMi_Title.mp3"},
        {"Baobao", "", "Volume2/lession3/../Shared/Sounds/Baobao_Title.mp3"},
        {"Qingjing", "", "Volume2/lession3/../Shared/Sounds/Qingjing_Title.mp3"},
        {"Game3", "Game3", "Volume2/lession3/../Shared/Sounds/Game3_Title.mp3"},
    };
    auto base = std::make_shared<tadpole::Base>();
    for (const auto& t : titles) {
        SCOPED_TRACE(t.crtLes);
        // Game1 and Game10 expect the same path, so a line left from one would satisfy the other.
        player.trace.clear();
        base->crtLes = t.crtLes;
        base->PlayTitle(true, t.label);
        EXPECT_TRUE(traced(t.path));
    }
    base->crtLes = "TanMi2";
    base->PlayIntro(true);
    EXPECT_TRUE(traced("Volume2/lession3/Sounds/TanMi2_Intro.mp3"));
}

TEST_F(BaseTest, FeedbackWithoutACheckButtonStillPlays) {
    auto base = std::make_shared<tadpole::Base>();
    menu->addChild(base);
    base->ShowCheer(true);
    EXPECT_TRUE(traced("mc in setmcenable is null"));
    auto feedback = std::dynamic_pointer_cast<rt::LoadingSlot>(base->childAt(0));
    ASSERT_NE(feedback, nullptr);
    EXPECT_TRUE(loaded(feedback));
}

}  // namespace
