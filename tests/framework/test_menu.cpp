/*
 * Loads a small lesson menu the way the home screen would and follows what its controller does for
 * clicks, returns and load requests. Events heard by the home clip and lines from the sound log go
 * into one list, order, so a test can compare the sequence of logo requests and sounds together.
 * Loaded screens arrive on a later clock turn, so a test clicks, reads the immediate effects,
 * calls settle() and then looks at shown(). Sounds and screens are real entries in the test
 * content, under the lesson's paths.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/Base.h"
#include "framework/Common.h"
#include "framework/CustomEvent.h"
#include "framework/MenuBase.h"
#include "framework/MsgEvent.h"
#include "runtime/loader/ClassRegistry.h"
#include "runtime/loader/Loader.h"
#include "runtime/loader/Movie.h"

using frameworktest::FrameworkTest;
using tadpole::Common;
using ev = tadpole::CustomEvent;

namespace {

// An activity screen that only starts: label and title, and a count of
// start-ups shared by all its copies.
class StartingScreen : public tadpole::Base {
  public:
    // Static, so it outlasts a single test; the fixture's constructor sets it back to zero.
    static inline int starts = 0;

  protected:
    // Starting the title sound gives these screens a visible trace in the sound log, which the
    // double-click and return tests rely on.
    void init() override {
        ++starts;
        crtLes = Common::lbGame1;
        PlayTitle(true);
    }
};

// The instance names are what the tests look up, so a renamed placement makes them fail. The host
// area sits one level down, inside container, which lets the menu hide the area without touching
// the screen loaded into it.
const char* menuMovie = R"({"format": 1,
  "symbols": {"Btn": {"timeline": {"frames": 1, "actions": {"1": ["stop"]}}},
              "Host": {"timeline": {"frames": 1}},
              "Box": {"timeline": {"frames": 1, "placements": [{"depth": 1, "symbol": "Host", "name": "host"}]}}},
  "timeline": {"frames": 1, "actions": {"1": ["stop"]}, "placements": [
    {"depth": 1, "symbol": "Btn", "name": "a1"},
    {"depth": 2, "symbol": "Btn", "name": "a2"},
    {"depth": 3, "symbol": "Btn", "name": "a3"},
    {"depth": 4, "symbol": "Btn", "name": "a4"},
    {"depth": 5, "symbol": "Btn", "name": "btnBack"},
    {"depth": 6, "symbol": "Btn", "name": "mubiao"},
    {"depth": 7, "symbol": "Box", "name": "container"}]}})";

// The class name has to match the one the fixture registers, or the loaded screen would not be a
// StartingScreen and shown() would return null.
const char* screenMovie = R"({"format": 1, "class": "StartingScreen", "timeline": {"frames": 1}})";

const std::string lesson = "Volume2/lession3/";
const std::string introPath = lesson + "Sounds/Caidan_Intro.mp3";
// The ".." stays in the string because the sound log and traces are compared with the path as
// requested, not with its shortened form.
const std::string clickPath = lesson + "../Shared/Sounds/Sd_DJ.mp3";
const std::string titlePath = lesson + "../Shared/Sounds/Game_Title.mp3";

// The home screen's side: the lesson container, the logo requests it hears,
// and the menu movie loaded into it with its controller.
class MenuTest : public FrameworkTest {
  protected:
    // Order matters here: the class, the content files and the folder settings are in place before
    // the menu loads, and so are the listeners and the sound log, so that the menu's own start is
    // recorded too.
    MenuTest() {
        StartingScreen::starts = 0;
        player.classes.define("StartingScreen", [](const rt::ClassContext&) {
            return std::make_shared<StartingScreen>();
        });
        content.write(lesson + "caidan.movie", menuMovie);
        // game2 has no menu entry; it is reached through a load request.
        for (const char* s : {"qingjing", "tanmi1", "game1", "game2", "baobao"})
            content.write(lesson + s + ".movie", screenMovie);
        // Files are stored under the normalised path while requests keep the "..". For example,
        // the click sound is requested as Volume2/lession3/../Shared/Sounds/Sd_DJ.mp3 and stored
        // as Volume2/Shared/Sounds/Sd_DJ.mp3.
        content.writeMp3(rt::ContentRoot::normalise(introPath).value(), 5000);
        content.writeMp3(rt::ContentRoot::normalise(clickPath).value(), 300);
        content.writeMp3(rt::ContentRoot::normalise(titlePath).value(), 2000);
        common().contentDir = "Volume2/";
        common().mainDir = lesson;

        home = clipOnStage("home");
        lesContainer = std::make_shared<rt::Clip>();
        home->addChild(lesContainer);
        for (const char* type : {ev::ShowLogo, ev::HideLogo, ev::ReturnToHome})
            home->addEventListener(type, [this](rt::Event& e) {
                order.push_back(e.type());
                // The visibility is noted at the moment of the request, since reading it after the
                // whole return would not tell which came first. container is filled in after the
                // menu has loaded, so this relies on no ShowLogo arriving before then.
                if (e.type() == ev::ShowLogo) containerShownAtShowLogo = container->visible();
            });
        player.sound.setLogSink([this](const std::string& line) { order.push_back(line); });

        menuSlot = common().LoadSwf(lesson + "caidan" + Common::movieExt, lesContainer.get(),
                                    [this](rt::ClipPtr root) {
                                        // The local pointer ends with this callback and the
                                        // fixture keeps a weak one, so the controller survives
                                        // just if InitGame ties it to the menu movie.
                                        auto menu = std::make_shared<tadpole::MenuBase>();
                                        controller = menu;
                                        menu->InitGame(root.get());
                                    });
        EXPECT_TRUE(loaded(menuSlot));
        menuRoot = menuSlot->content();
        container = menuRoot->childAs<rt::Clip>("container");
        host = container->childAs<rt::Container>("host");
    }

    rt::DisplayObject& entry(const char* name) { return *menuRoot->childByName(name); }
    // The screen shown in the host area (null unless exactly one).
    std::shared_ptr<StartingScreen> shown() const {
        // Two screens at once give null, the same as none, so a leftover copy fails the tests that
        // expect a screen.
        if (host->numChildren() != 1) return nullptr;
        return std::dynamic_pointer_cast<StartingScreen>(host->childAt(0));
    }
    // Loads arrive on the next loop turns.
    void settle() { player.clock.runPosted(); }
    void openGame1() {
        click(entry("a3"));
        settle();
    }

    std::shared_ptr<rt::Clip> home, lesContainer, menuRoot, container;
    std::shared_ptr<rt::Container> host;
    rt::LoadingSlotPtr menuSlot;
    std::weak_ptr<tadpole::MenuBase> controller;
    std::vector<std::string> order;
    // Starts as true so that finding it false proves a ShowLogo was heard while the container was
    // hidden.
    bool containerShownAtShowLogo = true;
};

TEST_F(MenuTest, StartHidesTheContainerAndPlaysTheMenuIntro) {
    EXPECT_FALSE(container->visible());
    EXPECT_EQ(player.sound.log().back(), "play " + introPath);
    EXPECT_TRUE(traced(introPath));
    const char* paths[] = {"qingjing", "tanmi1", "game1", "baobao"};
    for (int i = 0; i < 4; ++i) {
        // Names count from 1 and indexes from 0: a3 has index 2 and path "game1".
        const auto& a = *menuRoot->childByName("a" + std::to_string(i + 1));
        EXPECT_EQ(a.prop("path").asText(), paths[i]);
        EXPECT_EQ(a.prop("index").asInt(), i);
    }
}

TEST_F(MenuTest, EntriesLoadTheirScreenOfTheLessonAndAskForTheLogo) {
    const std::vector<std::pair<const char*, const char*>> entries = {
        {"a1", "ShowLogo"}, {"a2", "ShowLogo"}, {"a3", "HideLogo"}, {"a4", "HideLogo"}};
    const char* screens[] = {"qingjing", "tanmi1", "game1", "baobao"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].first);
        order.clear();
        click(entry(entries[i].first));
        EXPECT_TRUE(traced(lesson + screens[i]));
        EXPECT_TRUE(traced(lesson + screens[i] + ".movie"));
        // Compared before settle(), because the arriving screen would add its title sound to the
        // list. As sounds and requests share it, a single entry means one logo request and no
        // sound.
        EXPECT_EQ(order, std::vector<std::string>{entries[i].second});  // no sound of its own
        settle();
        EXPECT_TRUE(container->visible());
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(shown()->movie()->path(), lesson + screens[i] + ".movie");
    }
}

// Both clicks come before either load has arrived. Both copies do start, which the two title plays
// confirm, but the later one has to replace the earlier one in the host area and silence it.
TEST_F(MenuTest, TwoQuickClicksLeaveExactlyOneScreen) {
    click(entry("a3"));
    click(entry("a3"));
    settle();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(StartingScreen::starts, 2);
    // The later copy's title cut the earlier one's.
    EXPECT_EQ(countPlays(titlePath), 2);
    EXPECT_EQ(std::count(order.begin(), order.end(), "stop " + titlePath), 1);
    EXPECT_EQ(common().tmpLoader->content(), shown());
}

TEST_F(MenuTest, ReturnUnloadsTheScreenThenStopsAllPlaysTheClickAndAsksForTheLogo) {
    openGame1();
    auto screen = shown();
    ASSERT_NE(screen, nullptr);
    // Keeps hold of the slot across Back, so that its emptied content can still be examined.
    auto screenSlot = common().tmpLoader;
    order.clear();
    common().Back(screen.get());
    // The title's own stop comes first, from unloading the screen, and the general stop follows.
    // The click sound has to come after that, or it would be cut off at once.
    EXPECT_EQ(order, (std::vector<std::string>{"stop " + titlePath, "stopall", "play " + clickPath,
                                               "ShowLogo"}));
    EXPECT_FALSE(containerShownAtShowLogo);
    EXPECT_EQ(screenSlot->content(), nullptr);
    EXPECT_TRUE(screen->inert());
    EXPECT_EQ(countPlays(introPath), 1);  // the intro only at menu start
}

TEST_F(MenuTest, LoadRequestsStopAllAndFollowTheLogoRule) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> requests = {
        {"game2", {"stopall", "HideLogo"}},
        {"tanmi1", {"stopall", "HideLogo", "ShowLogo"}},
    };
    openGame1();
    // The requests are chained: game1 asks for game2, and the screen that arrives then asks for
    // tanmi1. This also shows that a requested screen can make requests itself.
    for (const auto& [url, expected] : requests) {
        SCOPED_TRACE(url);
        auto screen = shown();
        ASSERT_NE(screen, nullptr);
        order.clear();
        common().LoadGameOrTanmi(url, screen.get());
        // For tanmi1 the logo is hidden and then shown again, so the order of the two requests
        // decides the final state.
        EXPECT_EQ(order, expected);
        EXPECT_TRUE(traced(lesson + url + ".movie"));
        EXPECT_NE(host->childIndex(*screen), -1);  // stays until the requested one arrives
        settle();
        ASSERT_NE(shown(), nullptr);
        EXPECT_NE(shown(), screen);
        EXPECT_EQ(shown()->movie()->path(), lesson + url + ".movie");
    }
}

TEST_F(MenuTest, BackAsksToCloseTheLessonAndTheGoalSoundPlays) {
    click(entry("btnBack"));
    EXPECT_EQ(order.back(), "ReturnToHome");
    click(entry("mubiao"));
    EXPECT_TRUE(traced(lesson + "../Shared/Sounds/Sd_Mubiao.mp3"));
}

// Looks for anything that outlives the menu. The weak pointers must expire once the movie is
// unloaded, with a screen still open at the time of closing.
TEST_F(MenuTest, ControllerLivesAsLongAsTheMenuMovie) {
    openGame1();
    player.clock.advanceFrames(2);
    std::weak_ptr<rt::DisplayObject> screen = shown();
    EXPECT_FALSE(controller.expired());  // nothing but the menu movie holds it
    // Closing the lesson as the home screen does: unload, then empty the container.
    common().UnloadSwf(menuSlot);
    common().ClearMcChildren(lesContainer.get());
    // The fixture's own strong pointers would keep the menu alive by themselves, so they are
    // dropped before the expiry checks.
    menuSlot.reset();
    menuRoot.reset();
    container.reset();
    host.reset();
    settle();
    player.clock.advanceFrames(2);  // nothing left behind runs
    EXPECT_EQ(lesContainer->numChildren(), 0);
    EXPECT_TRUE(controller.expired());
    EXPECT_TRUE(screen.expired());
}

}  // namespace
