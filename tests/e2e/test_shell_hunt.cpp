// The shell under a hurried child and broken content: clicks that land before
// a load has arrived (the window host handles every queued pointer event of a
// turn before the loads posted by them), a menu or launcher missing an
// element, and trace lines that must stay one line naming the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../codes/CodesFixture.h"
#include "Codes/Registration.h"
#include "DemoFixture.h"
#include "framework/Common.h"
#include "framework/CustomEvent.h"
#include "framework/MsgEvent.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Movie.h"

namespace {

using nlohmann::json;

// Press and release on an element without running the loop's posted tasks, so
// loads started by earlier taps are still under way.
void tap(rt::Harness& h, const std::string& path) {
    const rt::CurrentRuntimeScope scope(h.runtime());
    auto o = h.find(path);
    ASSERT_TRUE(o) << "no element " << path;
    auto at = h.hitPoint(*o);
    ASSERT_TRUE(at) << path << " cannot be hit";
    h.stage().pointerMove(*at);
    h.stage().pointerDown(*at);
    h.stage().pointerUp(*at);
}

bool logged(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The demo volume, past the intro card.
class ShellHuntDemo : public DemoTest {
  protected:
    std::string lastSound() {
        const auto& log = h.runtime().sound.log();
        return log.empty() ? "" : log.back();
    }
    bool visible(const std::string& path) {
        auto o = h.find(path);
        return o && o->visible();
    }
};

// Next, then return before the next screen has arrived: the child is back on
// the menu and stays there; the late screen neither shows nor cuts the click.
TEST_F(ShellHuntDemo, ReturnCancelsAScreenStillLoading) {
    click("btn0");
    click("a3");
    auto game1 = h.find("btnCheck");
    ASSERT_TRUE(game1);
    tap(h, "btnNext");
    tap(h, "btnReturn");
    h.runtime().clock.runPosted();
    h.waitFrames(3);

    EXPECT_FALSE(visible("container"));
    EXPECT_TRUE(visible("mcLogo"));
    EXPECT_EQ(h.find("btnCheck").get(), game1.get()) << "game2 arrived after the return";
    const std::string dj = "Volume2/lession1/../Shared/Sounds/Sd_DJ.mp3";
    // The click plays out: nothing after it stops it.
    const auto& log = h.runtime().sound.log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
              (std::vector<std::string>{"play " + dj, "end " + dj}));
    // The menu still opens screens afterwards.
    click("a3");
    EXPECT_TRUE(visible("container"));
    EXPECT_NE(h.find("btnCheck").get(), game1.get());
}

// A page button pressed while a lesson's menu is on its way points mainDir at
// lesson 1 (for its click sound); the menu that then shows is still lesson 3's,
// with lesson 3's intro and lesson 3's screens.
TEST_F(ShellHuntDemo, MenuArrivingAfterAPageButtonServesItsOwnLesson) {
    tap(h, "btn2");
    tap(h, "btnPage1");
    h.runtime().clock.runPosted();
    EXPECT_EQ(lastSound(), "play Volume2/lession3/Sounds/Caidan_Intro.mp3");
    EXPECT_EQ(tadpole::Common::getInstance().mainDir, "Volume2/lession3/");
    click("a3");
    EXPECT_TRUE(logged(h.runtime().trace.lines(), "Volume2/lession3/game1.movie"));
}

// Fifty lessons opened and closed, each with a feedback cut short by next and
// a return: every menu, controller and screen is released, none piles up.
TEST_F(ShellHuntDemo, OpenAndCloseReleasesEverything) {
    std::vector<std::weak_ptr<rt::DisplayObject>> gone;
    for (int i = 0; i < 50; ++i) {
        click("btn0");
        auto slot = std::dynamic_pointer_cast<rt::LoadingSlot>(
            std::dynamic_pointer_cast<rt::Container>(h.find("lesContainer"))->childAt(0));
        ASSERT_TRUE(slot && slot->content());
        gone.push_back(slot->content());
        click("a3");
        gone.push_back(h.find("btnCheck"));
        click("btnCheck");
        h.waitFrames(3);
        click("btnNext");
        gone.push_back(h.find("btnCheck"));
        click("btnReturn");
        click("btnBack");
    }
    h.waitFrames(2);
    const auto alive =
        std::count_if(gone.begin(), gone.end(), [](const auto& w) { return !w.expired(); });
    EXPECT_EQ(alive, 0);
}

// A small volume whose launcher or menu can be broken per test.
class ShellHuntContent : public codestest::PlayerTest {
  protected:
    static json withoutPlacement(const std::string& movie, const std::string& name) {
        json m = json::parse(movie);
        auto& p = m["timeline"]["placements"];
        p.erase(std::remove_if(p.begin(), p.end(),
                               [&](const json& e) { return e.value("name", "") == name; }),
                p.end());
        return m;
    }
    int tracedCount(const std::string& line) {
        const auto& l = h().runtime().trace.lines();
        return static_cast<int>(std::count(l.begin(), l.end(), line));
    }
    std::string lastSound() {
        const auto& log = h().runtime().sound.log();
        return log.empty() ? "" : log.back();
    }
    bool logoShown() {
        auto logo = h().find("mcLogo");
        return logo && logo->visible();
    }
};

// A menu movie without its container cannot show screens, but its lesson must
// still close: btnBack, the intro and the goal keep working.
TEST_F(ShellHuntContent, MenuWithoutContainerCanStillBeClosed) {
    content.write("Volume2/lession2/caidan.movie",
                  withoutPlacement(codestest::menuMovie(), "container").dump());
    start();
    h().waitMs(1100);
    click("btn1");
    ASSERT_TRUE(menuArrived());
    EXPECT_EQ(tracedCount("Volume2/lession2/caidan.movie: missing element container"), 1);
    EXPECT_EQ(lastSound(), "play Volume2/lession2/Sounds/Caidan_Intro.mp3");
    click("a3");  // nowhere to show a screen: nothing is loaded
    EXPECT_FALSE(traced("Volume2/lession2/game1.movie"));

    click("btnBack");
    EXPECT_EQ(lesContainer()->numChildren(), 0);
    EXPECT_EQ(lastSound(), "play Volume2/lession2/../Shared/Sounds/Sd_DJ.mp3");
    EXPECT_FALSE(logoShown());
    click("btn0");  // the home screen answers again
    EXPECT_TRUE(menuArrived());
}

// A launcher without a lesson container: a lesson click has nowhere to show
// its menu, so no menu intro plays and no logo appears over the home screen.
TEST_F(ShellHuntContent, LauncherWithoutLessonContainerOpensNoInvisibleMenu) {
    content.write("index.movie",
                  withoutPlacement(codestest::launcherMovie(), "lesContainer").dump());
    start();
    h().waitMs(1100);
    EXPECT_EQ(tracedCount("index.movie: missing element lesContainer"), 1);
    const auto mark = soundMark();
    click("btn0");
    h().waitFrames(2);
    EXPECT_TRUE(soundsSince(mark).empty());
    EXPECT_FALSE(logoShown());
    EXPECT_FALSE(traced("caidan.movie"));
}

// Every diagnostic is one line, and content problems name the movie at fault.
TEST_F(ShellHuntContent, TraceLinesAreOneLineNamingTheFile) {
    json launcher = json::parse(codestest::launcherMovie());
    launcher["timeline"]["actions"]["1"] = json::array({json{{"trace", "two\nlines"}}, "stop"});
    content.write("index.movie", launcher.dump());
    start();
    h().waitMs(1100);
    openGame1();
    auto game1 = screen();
    ASSERT_TRUE(game1);
    const auto mark = traceMark();

    tadpole::MsgEvent noUrl(tadpole::CustomEvent::LoadSwf, json::object(), true);
    game1->dispatchEvent(noUrl);
    {
        const rt::CurrentRuntimeScope scope(h().runtime());
        EXPECT_EQ(common().CopyItem(game1->childByName("btn0").get(), "copy", nullptr), nullptr);
    }

    EXPECT_EQ(traceSince(mark), (std::vector<std::string>{
                                    "Volume2/lession1/game1.movie: LoadSwf request without a url",
                                    "Volume2/lession1/game1.movie: CopyItem: no target for copy"}));
    EXPECT_EQ(tracedCount("two?lines"), 1);
    for (const auto& line : h().runtime().trace.lines())
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

}  // namespace
