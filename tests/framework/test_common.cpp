/*
 * Tests Common, the single shared object that plays sounds, loads and unloads movies, shows answer
 * feedback, sends navigation requests and offers helpers for clips, and with it the self-removing
 * clip wrong. The tests write small content files, call Common, advance the player's clock by hand
 * and then read the trace, the sound log and the display tree. State kept between calls matters
 * throughout: mainDir and contentDir decide the paths, one sound channel is shared, and tmpLoader
 * names the movie that UnloadSwf removes. A file has to be written before the call that plays or
 * loads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "FrameworkFixture.h"
#include "framework/Common.h"
#include "framework/CustomEvent.h"
#include "framework/MsgEvent.h"
#include "framework/wrong.h"
#include "runtime/loader/ClassRegistry.h"
#include "runtime/display/Shape.h"
#include "runtime/loader/Loader.h"
#include "runtime/loader/Movie.h"

using frameworktest::FrameworkTest;
using frameworktest::plainMovie;
using tadpole::Common;

namespace {

class CommonTest : public FrameworkTest {
  protected:
    // An mp3 at the file a (possibly "..") content path names.
    void sound(const std::string& path, double ms = 500) {
        // Normalising folds the "..", so a sound asked for as
        // Volume2/lession3/../Shared/Sounds/x.mp3 is written under Volume2/Shared/Sounds.
        content.writeMp3(rt::ContentRoot::normalise(path).value(), ms);
    }
};

// ---- the one instance ----

TEST_F(CommonTest, SecondCreationFailsAndTheFirstStaysInForce) {
    Common& first = common();
    first.mainDir = "Volume2/lession3/";
    EXPECT_EQ(&Common::getInstance(), &first);
    try {
        // The constructor itself refuses a second instance by throwing, so getInstance still
        // returns the first one with its mainDir untouched.
        Common second;
        FAIL() << "a second instance was created";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "can only be instantiated once");
    }
    EXPECT_EQ(&Common::getInstance(), &first);
    EXPECT_EQ(Common::getInstance().mainDir, "Volume2/lession3/");
}

TEST_F(CommonTest, DestroyInstanceStartsAFreshOneAndToleratesNone) {
    common().mainDir = "Volume2/lession3/";
    Common::destroyInstance();
    // The second call finds no instance left and must do nothing. The next use creates a new one
    // with empty folders and no loader.
    Common::destroyInstance();
    EXPECT_EQ(common().mainDir, "");
    EXPECT_EQ(common().contentDir, "");
    EXPECT_EQ(common().tmpLoader, nullptr);
}

// ---- sound paths ----

struct SoundCase {
    const char* mainDir;
    // The call to try, made after mainDir has been set to the folder of the case.
    std::function<void(Common&)> call;
    const char* path;
};

TEST_F(CommonTest, SoundsArePlayedFromThePathsTheNamingRulesBuild) {
    // Title, PlayDJ and first goal sounds come from the Shared folder beside the lesson, reached
    // by "../"; intros and game sounds come from the lesson's own Sounds folder. The suffix tells
    // the kinds apart, and a game sound adds its number: name TanMi1 and number 5 give
    // TanMi1_Sd5.mp3.
    const std::vector<SoundCase> cases = {
        {"Volume2/lession3/", [](Common& c) { c.PlayTitle(true, "Game"); },
         "Volume2/lession3/../Shared/Sounds/Game_Title.mp3"},
        {"Volume2/lession3/", [](Common& c) { c.PlayIntro(true, "Game1"); },
         "Volume2/lession3/Sounds/Game1_Intro.mp3"},
        {"Volume2/lession3/", [](Common& c) { c.PlayIntro(true, Common::lbCaidan); },
         "Volume2/lession3/Sounds/Caidan_Intro.mp3"},
        {"Volume2/lession1/", [](Common& c) { c.PlayDJ(); },
         "Volume2/lession1/../Shared/Sounds/Sd_DJ.mp3"},
        {"Volume2/lession3/", [](Common& c) { c.PlayGameSd(true, "TanMi1", 5); },
         "Volume2/lession3/Sounds/TanMi1_Sd5.mp3"},
        {"Volume2/lession3/", [](Common& c) { c.PlayMuBiao(true); },
         "Volume2/lession3/../Shared/Sounds/Sd_Mubiao.mp3"},
        {"", [](Common& c) { c.PlayIntro(true, "TanMi1"); }, "Sounds/TanMi1_Intro.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        sound(c.path);
        common().mainDir = c.mainDir;
        c.call(common());
        // The traced path keeps its "..", exactly as it was put together; only the file on disk
        // uses the folded form.
        EXPECT_TRUE(traced(c.path));
        EXPECT_EQ(player.sound.log().back(), std::string("play ") + c.path);
    }
    // With no lesson folder set the shared folder lies outside the content
    // root; the path is still the one the rules give.
    common().mainDir = "";
    // No file is written for this one, so only the trace is checked and not the sound log.
    common().PlayTitle(true, "Game");
    EXPECT_TRUE(traced("../Shared/Sounds/Game_Title.mp3"));
}

// ---- the shared channel ----

TEST_F(CommonTest, SilencingCallsStopTheSharedSoundAndPlayNothing) {
    const std::string intro = "Volume2/lession3/Sounds/Game1_Intro.mp3";
    // Five seconds is long enough for the intro to be still playing when the silencing call comes,
    // as the clock is not advanced in this test.
    sound(intro, 5000);
    const std::vector<std::pair<const char*, std::function<void(Common&)>>> cases = {
        {"PlayTitle(false)", [](Common& c) { c.PlayTitle(false, "Game"); }},
        {"PlayGameSd(false)", [](Common& c) { c.PlayGameSd(false, "Qingjing", 1); }},
        {"PlayIntro(true, \"\")", [](Common& c) { c.PlayIntro(true, ""); }},
        {"PlayIntro(false)", [](Common& c) { c.PlayIntro(false, "Game1"); }},
        {"UnloadSwf() with nothing loaded", [](Common& c) { c.UnloadSwf(); }},
    };
    common().mainDir = "Volume2/lession3/";
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        common().PlayIntro(true, "Game1");
        // The mark is taken after the intro has started, so its own "play" line stays out of the
        // comparison. What follows must be exactly one stop and no new sound.
        const auto mark = soundMark();
        call(common());
        EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"stop " + intro});
    }
}

class GoalSoundTest : public CommonTest {
  protected:
    // The two paths are declared further down, but default member initialisers run before the
    // constructor body, so they are ready here. The title sound is needed by the test that cuts
    // the first part off.
    GoalSoundTest() {
        sound(first, 500);
        sound(second, 500);
        sound("Volume2/lession3/../Shared/Sounds/Game_Title.mp3", 500);
        common().mainDir = "Volume2/lession3/";
    }
    const std::string first = "Volume2/lession3/../Shared/Sounds/Sd_Mubiao.mp3";
    const std::string second = "Volume2/lession3/Sounds/Caidan_Mubiao.mp3";
};

TEST_F(GoalSoundTest, SecondPartFollowsAFirstPartThatPlayedOut) {
    common().PlayMuBiao(true);
    // At 450 ms the 500 ms first part is still playing; 200 ms later it has ended and the second
    // part must have started.
    player.clock.advanceBy(450);
    EXPECT_EQ(countPlays(second), 0);
    player.clock.advanceBy(200);
    EXPECT_EQ(soundsSince(0),
              (std::vector<std::string>{"play " + first, "end " + first, "play " + second}));
}

TEST_F(GoalSoundTest, FirstPartPlaysEvenWhenPlayIsFalseButTheSecondDoesNot) {
    // The flag governs only the second part. The 2000 ms wait leaves ample time for the second
    // part to start, so its absence from the log means something.
    common().PlayMuBiao(false);
    player.clock.advanceBy(2000);
    EXPECT_EQ(soundsSince(0), (std::vector<std::string>{"play " + first, "end " + first}));
}

// Only a first part that reaches its own end may start the second. Each cut falls 200 ms into a
// 500 ms sound, whether by another sound on the channel, by stopping everything or by UnloadSwf.
TEST_F(GoalSoundTest, ACutFirstPartNeverLeadsToTheSecond) {
    const std::vector<std::pair<const char*, std::function<void()>>> cuts = {
        {"a title sound", [this] { common().PlayTitle(true, "Game"); }},
        {"stopping all sounds", [this] { player.sound.stopAll(); }},
        {"UnloadSwf", [this] { common().UnloadSwf(); }},
    };
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        // The rounds share one log, so the count is compared with its value from before the round.
        const int before = countPlays(second);
        common().PlayMuBiao(true);
        player.clock.advanceBy(200);
        cut();
        player.clock.advanceBy(2000);
        EXPECT_EQ(countPlays(second), before);
    }
}

TEST_F(GoalSoundTest, ASecondPressRestartsTheFirstPart) {
    common().PlayMuBiao(true);
    player.clock.advanceBy(300);
    const auto mark = soundMark();
    common().PlayMuBiao(true);
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"stop " + first, "play " + first}));
    // The second press came at 300 ms, so its sound ends at 800. At 600 ms the end that belonged
    // to the first press, due at 500, must not have started the second part; at 900 the second
    // part has been played exactly once, not once per press.
    player.clock.advanceBy(300);  // the first press would have ended by now
    EXPECT_EQ(countPlays(second), 0);
    player.clock.advanceBy(300);
    EXPECT_EQ(countPlays(second), 1);
}

// ---- feedback ----

struct CheerCase {
    const char* contentDir;
    bool isCheer;
    // The random number the player will return, from 0 up to but not including 1.
    double r;
    const char* path;
};

TEST_F(CommonTest, FeedbackMovieIsDrawnAndItsPathBuilt) {
    // A right answer draws one of four dui movies, a wrong one of two cuo movies, each with an
    // equal share of the range. So 0.2499 still gives dui1 and 0.25 gives dui2, while for a wrong
    // answer the border lies at 0.5. The values next to 1 guard against a number past the last
    // movie.
    const std::vector<CheerCase> cases = {
        {"Volume2/", true, 0.0, "Volume2/Shared/Swfs/dui1.movie"},
        {"Volume2/", true, 0.2499, "Volume2/Shared/Swfs/dui1.movie"},
        {"Volume2/", true, 0.25, "Volume2/Shared/Swfs/dui2.movie"},
        {"Volume2/", true, 0.5, "Volume2/Shared/Swfs/dui3.movie"},
        {"Volume2/", true, 0.9999999, "Volume2/Shared/Swfs/dui4.movie"},
        {"Volume2/", false, 0.0, "Volume2/Shared/Swfs/cuo1.movie"},
        {"Volume2/", false, 0.4999, "Volume2/Shared/Swfs/cuo1.movie"},
        {"Volume2/", false, 0.5, "Volume2/Shared/Swfs/cuo2.movie"},
        {"Volume2/", false, 0.9999999, "Volume2/Shared/Swfs/cuo2.movie"},
        // No volume folder: the stored path, "../" and all.
        {"", true, 0.5, "../Shared/Swfs/dui3.movie"},
        // Only the stored path loses its "../", and only once.
        {"../Volume2/", false, 0.0, "../Volume2/Shared/Swfs/cuo1.movie"},
    };
    auto screen = clipOnStage("screen");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        common().contentDir = c.contentDir;
        common().mainDir = "Volume2/lession3/";  // takes no part
        player.random.override([r = c.r] { return r; });
        // The second call must build the same path again: removing the "../" for one call may not
        // change the stored path that the next one starts from.
        for (int twice = 0; twice < 2; ++twice) {
            player.trace.clear();
            common().ShowCheer(c.isCheer, screen.get(), nullptr);
            EXPECT_TRUE(traced(c.path));
            // Passing no button is allowed; it is reported and the feedback path is built all the
            // same.
            EXPECT_TRUE(traced("mc in setmcenable is null"));
        }
    }
}

class FeedbackTest : public CommonTest {
  protected:
    FeedbackTest() {
        common().contentDir = "Volume2/";
        // A fixed draw of 0 always picks the first movie, so the tests below need only dui1 for
        // right and cuo1 for wrong.
        player.random.override([] { return 0.0; });
        screen = clipOnStage("screen");
        button = std::make_shared<rt::Clip>();
        button->setName("btnCheck");
        screen->addChild(button);
        screen->addChild(std::make_shared<rt::Clip>());  // something above the button
    }
    // Gives null when the topmost child is not a loading slot, which lets a test tell that the
    // feedback was put on top. The screen must have at least one child.
    rt::LoadingSlotPtr topSlot() const {
        return std::dynamic_pointer_cast<rt::LoadingSlot>(
            screen->childAt(screen->numChildren() - 1));
    }
    // Locking turns off both the clip and its children. The two helpers are not opposites: a
    // button with only one flag changed is neither locked nor unlocked, and fails either check.
    bool locked() const { return !button->mouseEnabled() && !button->mouseChildren(); }
    bool unlocked() const { return button->mouseEnabled() && button->mouseChildren(); }

    std::shared_ptr<rt::Clip> screen, button;
};

TEST_F(FeedbackTest, OneFrameFeedbackGoesOnTheFirstFrameAfterItLoaded) {
    content.write("Volume2/Shared/Swfs/dui1.movie", plainMovie(1));
    common().ShowCheer(true, screen.get(), button.get());
    auto slot = topSlot();
    ASSERT_NE(slot, nullptr);  // over everything the screen shows, at once
    EXPECT_TRUE(locked());
    ASSERT_TRUE(loaded(slot));
    // Holding the content here keeps it alive past the unloading, so the test can still ask
    // whether everything in it was stopped.
    auto movieRoot = slot->content();
    EXPECT_TRUE(locked());
    player.clock.advanceFrames(1);
    // An index of -1 means that the slot is no longer a child of the screen.
    EXPECT_EQ(screen->childIndex(*slot), -1);
    EXPECT_TRUE(movieRoot->inert());  // unloaded, everything in it stopped
    EXPECT_TRUE(unlocked());
}

TEST_F(FeedbackTest, LongerFeedbackStaysUntilItsLastFrame) {
    content.write("Volume2/Shared/Swfs/cuo1.movie", plainMovie(3));
    common().ShowCheer(false, screen.get(), button.get());
    auto slot = topSlot();
    ASSERT_TRUE(loaded(slot));
    // The movie shows frame 1 once loaded, so one step brings frame 2 and the next brings frame 3,
    // where the feedback is taken away and the button unlocked.
    player.clock.advanceFrames(1);  // frame 2 of 3
    EXPECT_NE(screen->childIndex(*slot), -1);
    EXPECT_TRUE(locked());
    player.clock.advanceFrames(1);  // frame 3: the end
    EXPECT_EQ(screen->childIndex(*slot), -1);
    EXPECT_TRUE(unlocked());
}

// A feedback movie that would never arrive would keep the check button locked
// for good; the button answers again at once instead.
TEST_F(FeedbackTest, FeedbackThatCannotLoadLeavesTheButtonLive) {
    const std::string file = "Volume2/Shared/Swfs/dui1.movie";
    // A null text stands for a file that does not exist; the other text is JSON that breaks off in
    // the middle.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "missing"}, {R"({"format": 1, "timeline": )", "malformed"}};
    for (const auto& [text, what] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(content.root() / file);
        if (text) content.write(file, text);
        player.trace.clear();
        // The count must be the same after the call, so that the slot of a failed load does not
        // stay behind on the screen.
        const int children = screen->numChildren();
        common().ShowCheer(true, screen.get(), button.get());
        EXPECT_TRUE(unlocked());
        EXPECT_EQ(screen->numChildren(), children);
        const auto lines = player.trace.lines();
        ASSERT_EQ(lines.size(), 2u);  // the path, then what is wrong with it
        EXPECT_EQ(lines[0], file);
        EXPECT_NE(lines[1].find(file), std::string::npos) << lines[1];
        // Two more frames must add no lines: the failure is reported once and nothing goes on
        // trying to load or watch the movie.
        player.clock.advanceFrames(2);
        EXPECT_EQ(player.trace.lines().size(), 2u);
    }
}

// Real feedback art covers the screen and takes the pointer like any art; the
// screen beneath stays live while it plays, all but the locked check button.
TEST_F(FeedbackTest, FeedbackArtOverTheScreenLetsThePointerThrough) {
    // The cover fills the whole 800 by 600 area, so any point on the screen lies beneath the
    // feedback. With three frames and a clock that is not advanced, it stays up for the entire
    // test.
    content.write("Volume2/Shared/Swfs/dui1.movie", R"({"format": 1,
        "art": {"cover": {"svg": "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='600'><rect width='800' height='600' fill='#fc0'/></svg>"}},
        "symbols": {"Cheer": {"timeline": {"placements": [{"depth": 1, "art": "cover"}]}}},
        "timeline": {"frames": 3, "placements": [{"depth": 1, "to": 3, "symbol": "Cheer", "name": "star"}]}})");
    auto restart = std::make_shared<rt::Clip>();
    restart->setName("btnRestart");
    auto art = std::make_shared<rt::Shape>();
    art->lineStyle(50, 0x00FF00);
    art->moveTo(0, 25);
    art->lineTo(50, 25);
    restart->addChild(art);
    restart->setPosition(100, 100);
    // Index 0 puts the button at the very bottom, beneath all the other children of the screen.
    screen->addChildAt(restart, 0);
    int restarts = 0;
    restart->addEventListener(rt::events::Click, [&](rt::Event&) { ++restarts; });

    common().ShowCheer(true, screen.get(), button.get());
    auto slot = topSlot();
    ASSERT_TRUE(loaded(slot));
    auto star = slot->content()->childByName("star");
    ASSERT_TRUE(star);
    // This first proves that the art really lies under the pointer; without it, the button could
    // receive the click merely because nothing covered it.
    EXPECT_TRUE(star->hitTestPoint(120, 120, true));  // the art is right over the button
    EXPECT_EQ(player.stage->pointerTarget({120, 120}), restart);
    player.stage->pointerDown({120, 120});
    player.stage->pointerUp({120, 120});
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(locked());
}

TEST_F(FeedbackTest, FeedbackLeavesTmpLoaderNamingTheScreen) {
    content.write("Volume2/Shared/Swfs/dui1.movie", plainMovie(1));
    content.write("Volume2/lession3/game1.movie", plainMovie(1));
    content.write("Volume2/lession3/game2.movie", plainMovie(1));
    auto host = clipOnStage("host");
    auto screenSlot =
        common().LoadSwf("Volume2/lession3/game1.movie", host.get(), [](rt::ClipPtr) {});
    EXPECT_EQ(common().tmpLoader, nullptr);  // set on completion only
    ASSERT_TRUE(loaded(screenSlot));
    EXPECT_EQ(common().tmpLoader, screenSlot);

    // A load without a completion action leaves it too.
    auto quiet = common().LoadSwf("Volume2/lession3/game2.movie", host.get());
    ASSERT_TRUE(loaded(quiet));
    EXPECT_EQ(common().tmpLoader, screenSlot);

    auto screenRoot = screenSlot->content();
    // The feedback is put inside the loaded screen. It loads and unloads a movie of its own, and
    // neither step may replace the slot in tmpLoader, or a later UnloadSwf would miss the screen.
    common().ShowCheer(true, screenRoot.get(), nullptr);
    auto feedback = std::dynamic_pointer_cast<rt::LoadingSlot>(
        screenRoot->childAt(screenRoot->numChildren() - 1));
    ASSERT_TRUE(loaded(feedback));
    auto feedbackRoot = feedback->content();
    // Two frames are more than a one-frame feedback movie needs to finish and be unloaded.
    player.clock.advanceFrames(2);
    EXPECT_TRUE(feedbackRoot->inert());
    EXPECT_EQ(common().tmpLoader, screenSlot);

    // UnloadSwf acts on the slot in tmpLoader, so the screen stops while the quietly loaded movie
    // beside it keeps running.
    common().UnloadSwf();
    EXPECT_TRUE(screenRoot->inert());
    EXPECT_FALSE(quiet->content()->inert());
}

// ---- navigation requests ----

TEST_F(CommonTest, NavigationRequestsBubbleFromTheScreen) {
    auto menuRoot = clipOnStage("menu");
    auto screen = std::make_shared<rt::Clip>();
    // The listeners sit on the parent while the requests are sent from the child, so they are
    // heard only if the events bubble.
    menuRoot->addChild(screen);
    std::vector<std::string> heard;
    for (const char* type :
         {tadpole::CustomEvent::ReturnToIndexEvent, tadpole::CustomEvent::LoadSwf})
        menuRoot->addEventListener(type, [&heard](rt::Event& e) {
            // Only the load request carries a message with a url; the return request arrives
            // without one and is noted by its type alone.
            auto* msg = dynamic_cast<tadpole::MsgEvent*>(&e);
            heard.push_back(e.type() + (msg ? " " + msg->param()["url"].get<std::string>() : ""));
        });
    common().Back(screen.get());
    // The name goes out as given, capital letter included.
    common().LoadGameOrTanmi("Game2", screen.get());  // the caller lower-cases
    EXPECT_EQ(heard, (std::vector<std::string>{"ReturnToIndexEvent", "LoadSwf Game2"}));
}

// ---- helpers on elements ----

TEST_F(CommonTest, CopyItemPlacesTheCopyBelowTheFormerTopmostChild) {
    // The library movie holds one Star of three frames that stops on its first, placed at (40,
    // 50). Having a symbol with a class lets the test see that a copy is built anew from that
    // symbol.
    content.write("lib.movie", R"({"format": 1,
      "symbols": {"Star": {"class": "Star", "timeline": {"frames": 3, "actions": {"1": ["stop"]}}}},
      "timeline": {"frames": 1, "actions": {"1": ["stop"]},
                   "placements": [{"depth": 1, "symbol": "Star", "name": "star0", "x": 40, "y": 50}]}})");
    auto holder = clipOnStage("holder");
    auto slot = common().LoadSwf("lib.movie", holder.get());
    ASSERT_TRUE(loaded(slot));
    auto source = slot->content()->childAs<rt::Clip>("star0");
    ASSERT_NE(source, nullptr);
    // Frame, scale and visibility are changed on purpose so the test can show that they are not
    // copied. The copy takes over the symbol and the position, and otherwise begins fresh: frame
    // 1, scale 1, visible.
    source->gotoAndStop(3);
    source->setScaleX(2);
    source->setVisible(false);

    auto target = clipOnStage("target");
    auto only = common().CopyItem(source.get(), "copy0", target.get());
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(target->numChildren(), 1);
    EXPECT_EQ(only->name(), "copy0");
    EXPECT_EQ(only->className(), "Star");
    EXPECT_EQ(only->currentFrame(), 1);
    EXPECT_EQ(only->x(), 40);
    EXPECT_EQ(only->y(), 50);
    EXPECT_EQ(only->scaleX(), 1);
    EXPECT_TRUE(only->visible());

    target->addChild(std::make_shared<rt::Clip>());
    auto second = common().CopyItem(source.get(), "copy1", target.get());
    // The target held copy0 and an empty clip. The new copy goes between them, at index 1 of 3,
    // which is numChildren - 2. CopyItemOri puts its copy on top instead.
    EXPECT_EQ(target->childIndex(*second), target->numChildren() - 2);
    auto top = common().CopyItemOri(source.get(), "copy2", target.get());
    EXPECT_EQ(target->childIndex(*top), target->numChildren() - 1);

    // An element with no symbol of its own copies as an empty clip.
    auto plain = std::make_shared<rt::Clip>();
    plain->setPosition(7, 8);
    plain->addChild(std::make_shared<rt::Clip>());
    auto empty = common().CopyItemOri(plain.get(), "copy3", target.get());
    // The child of the plain clip is not taken along; only the position and the new name are set
    // on the copy.
    EXPECT_EQ(empty->numChildren(), 0);
    EXPECT_EQ(empty->x(), 7);
    EXPECT_EQ(empty->name(), "copy3");
}

// The order of first appearance is kept and nothing is sorted: 3, 3, 1, 2, 1 becomes 3, 1, 2.
TEST(CommonFilterArray, KeepsEachValueOnceAtItsFirstPlace) {
    EXPECT_EQ(Common::filterArray(std::vector<std::string>{"x", "y", "x", "z", "y"}),
              (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(Common::filterArray(std::vector<int>{3, 3, 1, 2, 1}), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(Common::filterArray(std::vector<int>{}).empty());
}

TEST_F(CommonTest, EnablingReachesChildrenAndANullClipIsReported) {
    auto a = std::make_shared<rt::Clip>();
    auto b = std::make_shared<rt::Clip>();
    // The null stands in the middle so that b shows the loop going on after it; the null is
    // reported instead of ending the call.
    common().SetArrayEnable({a, nullptr, b}, false);
    EXPECT_FALSE(a->mouseEnabled() || a->mouseChildren() || b->mouseEnabled() ||
                 b->mouseChildren());
    EXPECT_TRUE(traced("mc in setmcenable is null"));
    common().SetMcEnable(a.get(), true);
    EXPECT_TRUE(a->mouseEnabled() && a->mouseChildren());
}

TEST_F(CommonTest, StackingFramesAndRememberedPositions) {
    auto parent = clipOnStage("p");
    auto low = std::make_shared<rt::Clip>();
    parent->addChild(low);
    parent->addChild(std::make_shared<rt::Clip>());
    parent->addChild(std::make_shared<rt::Clip>());
    // The lowest of three children moves to index 2, the topmost place.
    common().SetTop(low.get());
    EXPECT_EQ(parent->childIndex(*low), 2);

    // An empty list has to be accepted without effect.
    common().ResetBtnPos({});
    // ResetBtnPos returns a clip to the point in its "pos" property. The second clip, stray, has
    // no such property, so it must keep its place and be named in the trace.
    low->setProp("pos", rt::Point{12, 34});
    low->setPosition(100, 100);
    auto stray = std::make_shared<rt::Clip>();
    stray->setName("btn9");
    stray->setPosition(5, 5);
    common().ResetBtnPos({low, stray});
    EXPECT_EQ(low->x(), 12);
    EXPECT_EQ(low->y(), 34);
    EXPECT_EQ(stray->x(), 5);  // nothing remembered: left where it is, and reported
    EXPECT_EQ(player.trace.lines().back(), "(no movie): element btn9 has no remembered position");

    common().ClearMcChildren(parent.get());
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(CommonTest, GlowAndTintHelpers) {
    auto c = std::make_shared<rt::Clip>();
    // An alpha other than 1 shows whether tinting leaves the transparency alone.
    c->setAlpha(0.5);
    common().creatFilter(c.get());
    ASSERT_TRUE(c->glow().has_value());
    EXPECT_EQ(*c->glow(), (rt::Glow{0xFF0000, 1, 20, 20, 2, 1, false, false}));
    common().SetColor(c.get(), 0x00FF00);
    EXPECT_EQ(c->tint(), std::optional<std::uint32_t>(0x00FF00));
    EXPECT_EQ(c->alpha(), 0.5);
    // Removing the filter takes away the tint as well as the glow, although the two were set by
    // separate calls.
    common().removFilter(c.get());
    EXPECT_FALSE(c->glow().has_value());
    EXPECT_FALSE(c->tint().has_value());
}

// ---- the self-removing clip ----

TEST_F(CommonTest, WrongRemovesItselfOnItsEightySecondFrame) {
    // The class has to be registered before the movie loads, because the loader creates the clip
    // for symbol W through this entry.
    player.classes.define(
        "wrong", [](const rt::ClassContext&) { return std::make_shared<tadpole::wrong>(); });
    // The timeline has 90 frames, more than the 82 needed, so the removal cannot be confused with
    // reaching the last frame.
    content.write("w.movie", R"({"format": 1,
      "symbols": {"W": {"class": "wrong", "timeline": {"frames": 90}}},
      "timeline": {"frames": 1, "placements": [{"depth": 1, "symbol": "W", "name": "w"}]}})");
    auto holder = clipOnStage("holder");
    auto slot = common().LoadSwf("w.movie", holder.get());
    ASSERT_TRUE(loaded(slot));
    auto root = slot->content();
    auto w = root->childAs<rt::Clip>("w");
    ASSERT_NE(w, nullptr);
    int lastFrameSeen = 0;
    // The limit of 100 steps ends the loop if the clip never removes itself. The frame is noted
    // before each step, so the last one seen is 81, and the step to 82 is the one that removes the
    // clip.
    for (int i = 0; i < 100 && w->parent(); ++i) {
        lastFrameSeen = w->currentFrame();
        player.clock.advanceFrames(1);
    }
    // The clip is still held by w, which is why its frame and playing state can be read after it
    // left the display tree.
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_EQ(lastFrameSeen, 81);
    EXPECT_EQ(w->currentFrame(), 82);
    EXPECT_FALSE(w->isPlaying());
}

}  // namespace
