// Lesson 1 of the demo volume, played from the home screen through the game
// chain and back, as a child would: clicks on elements, the virtual clock, and
// what the player says in its trace and sound log.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Codes/Registration.h"
#include "Codes/games/GameScreen.h"
#include "DemoFixture.h"
#include "framework/Common.h"
#include "runtime/audio/Audio.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Movie.h"

namespace {

const std::string kLesson = "Volume2/lession1/";
const std::string kShared = kLesson + "../Shared/Sounds/";
const std::string kDJ = kShared + "Sd_DJ.mp3";
const std::string kTitle = kShared + "Game_Title.mp3";
const std::string kMenuIntro = kLesson + "Sounds/Caidan_Intro.mp3";

class Lesson1 : public DemoTest {
  protected:
    tadpole::Common& common() { return tadpole::Common::getInstance(); }

    std::size_t soundMark() { return log().size(); }
    const std::vector<std::string>& log() { return h.runtime().sound.log(); }
    // Whether the log from `from` on has `lines` in this order (others between).
    bool soundsInOrder(std::size_t from, const std::vector<std::string>& lines) {
        auto it = log().begin() + static_cast<long>(from);
        for (const auto& l : lines) {
            it = std::find(it, log().end(), l);
            if (it == log().end()) return false;
            ++it;
        }
        return true;
    }
    int countSince(std::size_t from, const std::string& line) {
        return static_cast<int>(
            std::count(log().begin() + static_cast<long>(from), log().end(), line));
    }
    bool traced(const std::string& line) {
        const auto& l = h.runtime().trace.lines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    bool visible(const std::string& path) {
        auto o = h.find(path);
        return o && o->visible();
    }

    // Links every pair of the key; `wrong` swaps the partners of the first two pairs.
    void link(bool wrong) {
        auto k = key();
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < static_cast<int>(k.size()); ++i)
            if (k[i] > i) pairs.push_back({i, k[i]});
        ASSERT_GE(pairs.size(), 2u);
        if (wrong) std::swap(pairs[0].second, pairs[1].second);
        for (auto [a, b] : pairs) {
            click("btn" + std::to_string(a));
            click("btn" + std::to_string(b));
        }
    }

    // Paints every element with the colour its key entry asks (frame k + 2),
    // leaving frame-1 entries alone; `wrong` gives the first element another colour.
    void paint(const std::string& prefix, int colours, bool wrong) {
        auto k = key();
        for (int i = 0; i < static_cast<int>(k.size()); ++i) {
            int frame = k[i];
            if (wrong && i == 0) frame = frame == 2 ? 3 : 2;
            if (frame < 2) continue;
            ASSERT_LE(frame - 2, colours - 1);
            click("color" + std::to_string(frame - 2));
            click(prefix + std::to_string(i));
        }
    }

    void play(int kind, bool wrong) {
        if (kind == 1)
            link(wrong);
        else if (kind == 4)
            paint("btnA", 5, wrong);
        else
            paint("btn", 4, wrong);
    }
};

// The road from the home screen through one game and back.
TEST_F(Lesson1, TypicalRoad) {
    // 1. Home screen, first page: btn0 is lesson 1.
    EXPECT_FALSE(visible("mcLogo"));
    auto mark = soundMark();
    click("btn0");
    EXPECT_TRUE(traced(kLesson + "caidan.movie"));
    EXPECT_EQ(common().mainDir, kLesson);

    // 2. The menu arrives: controller, logo, intro.
    ASSERT_TRUE(menuShown());
    EXPECT_TRUE(visible("mcLogo"));
    EXPECT_TRUE(soundsInOrder(mark, {"play " + kMenuIntro}));
    EXPECT_FALSE(visible("container"));

    // 3-4. The games entry: game1 alone in the host area, its title cuts the intro.
    mark = soundMark();
    click("a3");
    EXPECT_TRUE(traced(kLesson + "game1.movie"));
    ASSERT_TRUE(arrived(1));
    EXPECT_TRUE(visible("container"));
    EXPECT_FALSE(visible("mcLogo"));
    EXPECT_EQ(game()->crtLes, "Game1");
    EXPECT_TRUE(game()->playable());
    EXPECT_TRUE(soundsInOrder(mark, {"stop " + kMenuIntro, "play " + kTitle}));

    // 5. Link and check: a cheer, the check button locked until its last frame.
    link(false);
    EXPECT_TRUE(checkAndWatch());

    // 6. Next: every sound stops, game2 replaces game1 and plays no title.
    mark = soundMark();
    click("btnNext");
    EXPECT_TRUE(soundsInOrder(mark, {"stopall"}));
    ASSERT_TRUE(arrived(2));
    EXPECT_EQ(countSince(mark, "play " + kTitle), 0);
    EXPECT_EQ(container("host")->numChildren(), 1);

    // 7. Return: the screen is unloaded, sounds stop, the click is heard, the menu shows.
    auto shown = screen();
    mark = soundMark();
    click("btnReturn");
    EXPECT_TRUE(shown->movie()->unloaded());
    EXPECT_TRUE(soundsInOrder(mark, {"stopall", "play " + kDJ}));
    EXPECT_FALSE(visible("container"));
    EXPECT_TRUE(visible("mcLogo"));

    // 8. Back home: the menu is unloaded and the lesson container emptied.
    auto menu = std::dynamic_pointer_cast<rt::LoadingSlot>(container("lesContainer")->childAt(0));
    auto menuMovie = menu->loadedMovie();
    mark = soundMark();
    click("btnBack");
    EXPECT_TRUE(menuMovie->unloaded());
    EXPECT_EQ(container("lesContainer")->numChildren(), 0);
    EXPECT_TRUE(soundsInOrder(mark, {"play " + kDJ}));
    EXPECT_FALSE(visible("mcLogo"));
    // The home screen answers again.
    click("btn1");
    EXPECT_EQ(common().mainDir, "Volume2/lession2/");
}

// Each game judged right and wrong, restarting between, walking the chain
// forward to game4 and back to game1.
TEST_F(Lesson1, EveryGameRightAndWrongAlongTheChain) {
    click("btn0");
    ASSERT_TRUE(menuShown());
    click("a3");
    ASSERT_TRUE(arrived(1));
    EXPECT_EQ(h.find("btnPrev"), nullptr);
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE("game" + std::to_string(kind));
        ASSERT_TRUE(game()->playable());
        EXPECT_EQ(game()->crtLes, "Game" + std::to_string(kind));
        // After a cheer the way on glows: the next game, or back to the menu
        // from the last; a fail or a restart puts it out.
        const std::string wayOn = kind < 4 ? "btnNext" : "btnReturn";
        auto glows = [&](const std::string& name) { return h.find(name)->glow().has_value(); };
        const double restY = h.find(wayOn)->y();
        play(kind, true);
        EXPECT_FALSE(checkAndWatch());
        EXPECT_FALSE(glows(wayOn));
        auto mark = soundMark();
        click("btnRestart");
        EXPECT_TRUE(soundsInOrder(mark, {"play " + kDJ}));
        play(kind, false);
        EXPECT_TRUE(checkAndWatch());
        EXPECT_TRUE(glows(wayOn));
        EXPECT_FALSE(glows(kind < 4 ? "btnReturn" : "btnRestart"));
        // A check changes nothing: the same state is right again.
        EXPECT_TRUE(checkAndWatch());
        h.waitMs(4000);  // it has hopped, and rests glowing where it was
        EXPECT_EQ(h.find(wayOn)->y(), restY);
        EXPECT_TRUE(glows(wayOn));
        if (kind == 4) {
            click("btnRestart");
            EXPECT_FALSE(glows(wayOn));
        }
        if (kind < 4) {
            click("btnNext");
            ASSERT_TRUE(arrived(kind + 1));
        }
    }
    // game4 ends the chain: its content has no next button.
    EXPECT_EQ(h.find("btnNext"), nullptr);
    for (int kind = 3; kind >= 1; --kind) {
        auto mark = soundMark();
        click("btnPrev");
        ASSERT_TRUE(arrived(kind));
        // Opened from its neighbour, even game1 starts after the menu stopped all sounds.
        EXPECT_TRUE(soundsInOrder(mark, {"stopall"}));
        EXPECT_EQ(countSince(mark, "play " + kTitle), kind == 1 ? 1 : 0);
    }
    click("btnReturn");
    EXPECT_FALSE(visible("container"));
    click("btnBack");
    EXPECT_EQ(container("lesContainer")->numChildren(), 0);
}

TEST_F(Lesson1, IntroButtonTogglesTheNarration) {
    click("btn0");
    ASSERT_TRUE(menuShown());
    click("a3");
    ASSERT_TRUE(arrived(1));
    const std::string intro = kLesson + "Sounds/Game1_Intro.mp3";
    auto mark = soundMark();
    click("btnIntro");
    EXPECT_TRUE(soundsInOrder(mark, {"stop " + kTitle, "play " + intro}));
    click("btnIntro");
    EXPECT_TRUE(soundsInOrder(mark, {"play " + intro, "stop " + intro}));
}

// Saves a picture of each of lesson 1's games when TADPOLE_SCREENS_DIR names
// a folder (docs/screens for the documentation); otherwise skipped.
// The demo's feedback art takes the pointer like any art; over the screen it
// still lets every tap through, and only the check button waits for its end.
TEST_F(Lesson1, FeedbackArtLetsThePointerThroughToTheScreen) {
    click("btn0");
    ASSERT_TRUE(menuShown());
    click("a3");
    ASSERT_TRUE(arrived(1));
    click("btnCheck");  // nothing linked: a fail
    auto slot = feedback();
    ASSERT_TRUE(slot && settle([&] { return slot->content() != nullptr; }));
    h.waitFrames(14);  // its words and their panel are fully shown
    int covered = 0;
    for (double y = 5; y < h.stage().stageHeight(); y += 10)
        for (double x = 5; x < h.stage().stageWidth(); x += 10) {
            if (!slot->hitTestPoint(x, y, true)) continue;
            ++covered;
            auto target = h.stage().pointerTarget({x, y});
            ASSERT_FALSE(target && slot->contains(*target)) << x << "," << y;
        }
    EXPECT_GT(covered, 500);
    EXPECT_FALSE(h.click("btnCheck"));
    click("btnRestart");
}

TEST_F(Lesson1, Screenshots) {
    const char* dir = std::getenv("TADPOLE_SCREENS_DIR");
    if (!dir) GTEST_SKIP() << "set TADPOLE_SCREENS_DIR to write the pictures";
    std::filesystem::create_directories(dir);
    click("btn0");
    ASSERT_TRUE(menuShown());
    click("a3");
    for (int kind = 1; kind <= 4; ++kind) {
        ASSERT_TRUE(arrived(kind));
        h.waitMs(200);
        const std::string file = std::string(dir) + "/lesson1-game" + std::to_string(kind) + ".png";
        EXPECT_TRUE(h.shot(file)) << h.lastError();
        if (kind < 4) click("btnNext");
    }
}

}  // namespace

namespace {

// Each of the six feedback movies speaks: its first frame plays a sound, and
// it lasts until that sound has ended (the player removes the movie, and so
// stops its sound, on its last frame).
TEST(DemoFeedback, EveryFeedbackMovieSpeaksToItsEnd) {
    namespace fs = std::filesystem;
    const fs::path root = TADPOLE_DEMO_ROOT;
    const fs::path swfs = root / "Volume2/Shared/Swfs";
    for (const char* name : {"dui1", "dui2", "dui3", "dui4", "cuo1", "cuo2"}) {
        SCOPED_TRACE(name);
        std::ifstream in(swfs / (std::string(name) + ".movie"));
        const auto movie = nlohmann::json::parse(in);
        std::string played;
        for (const auto& action : movie["timeline"]["actions"].value("1", nlohmann::json::array()))
            if (action.is_object() && action.contains("sound")) played = action["sound"];
        ASSERT_FALSE(played.empty()) << "frame 1 plays no sound";
        const auto ms = rt::mp3DurationMs(swfs / movie["sounds"][played].get<std::string>());
        ASSERT_TRUE(ms);
        EXPECT_GT(*ms, 500) << "a word or two, and a chime or tone";
        const double frames = movie["timeline"]["frames"].get<double>();
        EXPECT_GE(frames * 1000 / 24, *ms);
    }
}

}  // namespace
