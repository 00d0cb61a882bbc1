// The monkey on the demo volume: it reaches every screen through the real
// navigation, and each kind of fault it looks for, planted in a screen here,
// stops it on that screen.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "../support/TempContent.h"
#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/audio/Audio.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Loader.h"
#include "runtime/loader/Movie.h"
#include "volume/VolumeMonkey.h"
#include "volume/VolumeScreens.h"

namespace {

namespace fs = std::filesystem;
using Plant = std::function<void(rt::Clip& screen, rt::Event& press)>;

constexpr const char* kPlanted = "Volume2/lession1/game1.movie";

// The app's classes, with `plant` run on every press inside lesson 1's first game.
std::function<void(rt::ClassRegistry&)> classesWith(Plant plant) {
    return [plant](rt::ClassRegistry& registry) {
        tadpole::registerClasses(registry);
        if (!plant) return;
        auto app = std::make_shared<rt::ClassRegistry>();
        tadpole::registerClasses(*app);
        registry.define("game1", [app, plant](const rt::ClassContext& ctx) {
            auto screen = app->create("game1", ctx.movie);
            // Only lesson 1's: every other lesson's game1 stays as the app made it.
            if (ctx.movie.path() != kPlanted) return screen;
            rt::Clip* s = screen.get();
            // Not on a button that leaves the screen: the fault must be seen on it.
            screen->addEventListener(rt::events::Press, [s, plant](rt::Event& e) {
                const std::string name = e.target() ? e.target()->name() : "";
                if (name == "btnNext" || name == "btnReturn") return;
                plant(*s, e);
            });
            return screen;
        });
    };
}

tadpole::VolumeMonkey::Report play(const Plant& plant, std::uint64_t events, std::uint64_t seed = 5,
                                   double slowTurnMs = 0) {
    rt::Harness h(rt::PlayerOptions{TADPOLE_DEMO_ROOT, "index.movie", seed, classesWith(plant)});
    EXPECT_TRUE(h.started());
    auto report = tadpole::VolumeMonkey(h, {seed, slowTurnMs}, "index.movie").run(events);
    tadpole::Common::destroyInstance();
    return report;
}

const char* const kStandardButtons[] = {"btnReturn",  "btnNext",  "btnPrev",
                                        "btnRestart", "btnCheck", "btnIntro"};

struct PlantedFault {
    const char* name;
    Plant plant;
    const char* found;  // what the fault says
};

TEST(Monkey, StopsOnThePlantedFaultAndNamesTheScreen) {
    const PlantedFault cases[] = {
        {"exception", [](rt::Clip&, rt::Event&) { throw std::runtime_error("planted"); },
         "exception: planted"},
        {"fault line", [](rt::Clip&, rt::Event&) { rt::runtime().trace.fault("url is empty"); },
         "trace: url is empty"},
        {"two shared sounds",
         [](rt::Clip&, rt::Event&) {
             rt::runtime().sound.play("Volume2/Shared/Sounds/Game_Title.mp3");
             rt::runtime().sound.play("Volume2/Shared/Sounds/Sd_DJ.mp3");
         },
         "two sounds on the shared channel at once"},
        {"second screen in the host area",
         [](rt::Clip& screen, rt::Event&) {
             auto* host = screen.parent();
             tadpole::Common::getInstance().LoadSwf(
                 kPlanted, host, [host](rt::ClipPtr root) { host->addChild(root); });
         },
         "two activity screens in the host area"},
        {"buttons gone dead",
         [](rt::Clip& screen, rt::Event&) {
             for (const char* name : kStandardButtons)
                 if (auto b = screen.childByName(name)) b->setMouseEnabled(false);
         },
         "no standard button takes the pointer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = play(c.plant, 3000);
        EXPECT_EQ(r.fault.find(c.found), 0u) << r.fault;
        EXPECT_EQ(r.screen, kPlanted);
        EXPECT_LT(r.events, 3000u);
    }
}

// Turns are timed only in the optimised long run; here the limit is set low
// and the planted turn is far over it.
TEST(Monkey, StopsOnALoopTurnOverItsLimit) {
    const auto r = play(
        [](rt::Clip&, rt::Event&) { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); },
        3000, 5, 1000);
    EXPECT_EQ(r.fault.find("a loop turn took"), 0u) << r.fault;
    EXPECT_EQ(r.screen, kPlanted);
}

TEST(Monkey, ACleanRunReportsNoFaultAndTheSameRunForTheSameSeed) {
    const auto first = play({}, 400, 9);
    const auto again = play({}, 400, 9);
    EXPECT_EQ(first.fault, "");
    EXPECT_EQ(first.events, 400u);
    EXPECT_EQ(first.screen, again.screen);
    EXPECT_EQ(first.missed, again.missed);
}

// The starter volume's last game is reached only through the one before: with
// that screen's btnNext dead, a run shows every other screen and misses it alone.
TEST(Monkey, ReportsTheScreenItCouldNotReach) {
    auto classes = [](rt::ClassRegistry& registry) {
        tadpole::registerClasses(registry);
        auto app = std::make_shared<rt::ClassRegistry>();
        tadpole::registerClasses(*app);
        registry.define("game3", [app](const rt::ClassContext& ctx) {
            auto screen = app->create("game3", ctx.movie);
            rt::Clip* s = screen.get();
            screen->addEventListener(rt::events::Added, [s](rt::Event&) {
                if (auto next = s->childByName("btnNext")) next->setVisible(false);
            });
            return screen;
        });
    };
    rt::Harness h(rt::PlayerOptions{TADPOLE_STARTER_ROOT, "index.movie", 3, classes});
    ASSERT_TRUE(h.started());
    const auto r = tadpole::VolumeMonkey(h, {3, 0}, "index.movie").run(3000);
    tadpole::Common::destroyInstance();
    EXPECT_EQ(r.fault, "");
    EXPECT_EQ(r.missed, std::vector<std::string>{"Volume2/lession1/game4.movie"});
    EXPECT_GT(r.screens, 5u);
}

TEST(MonkeyDeathTest, ACrashStillTellsTheSeedTheEventAndTheScreen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            rt::installCrashNote();
            play([](rt::Clip&, rt::Event&) { std::raise(SIGSEGV); }, 3000);
        },
        "monkey: died at event [0-9]+ \\(seed 5\\) on Volume2/lession1/game1.movie");
}

TEST(VolumeScreens, FindsEveryLessonFolderAndTheMoviesBesideItsMenu) {
    testsupport::TempContent content;
    for (const char* file :
         {"index.movie", "Volume2/lession2/caidan.movie", "Volume2/lession10/caidan.movie",
          "Volume2/lession10/tanmi1.movie", "Volume2/lession10/game1.movie",
          "Volume2/lession10/notes.txt", "Volume2/lession3/game1.movie",  // no menu: no lesson
          "Volume2/lessons/caidan.movie", "Volume1/lession1/caidan.movie"})
        content.write(file, "{}");
    EXPECT_EQ(tadpole::volumeScreens(content.root(), "index.movie"),
              (std::vector<std::string>{
                  "index.movie", "Volume2/lession2/caidan.movie", "Volume2/lession10/caidan.movie",
                  "Volume2/lession10/game1.movie", "Volume2/lession10/tanmi1.movie"}));
}

TEST(VolumeScreens, AChainIsTheNameBeforeTheNumberThatEndsIt) {
    const std::pair<const char*, std::pair<std::string, int>> cases[] = {
        {"game3", {"game", 3}},
        {"tanmi12", {"tanmi", 12}},
        {"baobao", {"baobao", 0}},
        {"7", {"", 7}},
        // No chain counts that far: the name stays whole rather than wrapping or throwing.
        {"game99999999999", {"game99999999999", 0}},
        {"game2147483648", {"game2147483648", 0}},
    };
    for (const auto& [name, chain] : cases) EXPECT_EQ(tadpole::chainOf(name), chain) << name;
}

// A screen file whose number no int holds is a screen like any other: the
// monkey aims at it without dying.
TEST(Monkey, AScreenNumberPastAnyChainIsAimedAtLikeAnyOther) {
    testsupport::TempContent content;
    fs::copy(TADPOLE_STARTER_ROOT, content.root(), fs::copy_options::recursive);
    fs::copy_file(content.root() / "Volume2/lession1/game1.movie",
                  content.root() / "Volume2/lession1/game99999999999.movie");
    rt::Harness h(rt::PlayerOptions{content.root(), "index.movie", 3, tadpole::registerClasses});
    ASSERT_TRUE(h.started());
    const auto r = tadpole::VolumeMonkey(h, {3, 0}, "index.movie").run(400);
    tadpole::Common::destroyInstance();
    EXPECT_EQ(r.fault, "");
    EXPECT_EQ(r.events, 400u);
}

}  // namespace
