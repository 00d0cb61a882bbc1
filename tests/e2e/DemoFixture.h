#pragma once
// The demo volume played through the headless host, past its intro card: the
// setup and the small lookups every end-to-end test of the volume shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Codes/Registration.h"
#include "Codes/games/GameScreen.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Movie.h"

// The pairs a linking key names (entry i is the partner of element i), each
// once; `wrong` swaps the partners of the first two pairs, a board that fails.
inline std::vector<std::pair<int, int>> keyPairs(const std::vector<int>& key, bool wrong) {
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < static_cast<int>(key.size()); ++i)
        if (key[static_cast<std::size_t>(i)] > i)
            pairs.push_back({i, key[static_cast<std::size_t>(i)]});
    if (wrong && pairs.size() >= 2) std::swap(pairs[0].second, pairs[1].second);
    return pairs;
}

class DemoTest : public ::testing::Test {
  protected:
    explicit DemoTest(std::function<void(rt::ClassRegistry&)> classes = tadpole::registerClasses)
        : h(rt::PlayerOptions{TADPOLE_DEMO_ROOT, "index.movie", 7, std::move(classes)}) {}
    ~DemoTest() override { tadpole::Common::destroyInstance(); }

    void SetUp() override {
        ASSERT_TRUE(h.started()) << "no demo volume at " << TADPOLE_DEMO_ROOT;
        h.waitMs(1100);  // the intro covers the home screen for a second
    }

    // Runs the loop's posted work until `done` holds (or gives up).
    bool settle(const std::function<bool()>& done) {
        for (int i = 0; i < 5000; ++i) {
            h.runtime().clock.runPosted();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // By the pointer here; a fixture may play the screens another way (an access mode).
    virtual void click(const std::string& path) { ASSERT_TRUE(h.click(path)) << h.lastError(); }
    // Whether a click could reach the element now (and makes it when it can).
    virtual bool tryClick(const std::string& path) { return h.click(path); }

    rt::ContainerPtr container(const std::string& path) {
        return std::dynamic_pointer_cast<rt::Container>(h.find(path));
    }
    // The lesson menu opened last, once it has arrived.
    bool menuShown() {
        return settle([&] {
            auto c = container("lesContainer");
            if (!c || c->numChildren() != 1) return false;
            auto slot = std::dynamic_pointer_cast<rt::LoadingSlot>(c->childAt(0));
            return slot && slot->content();
        });
    }
    // The one screen in the menu's host area, or null when there is not exactly one.
    rt::ClipPtr screen() {
        auto host = container("host");
        if (!host || host->numChildren() != 1) return nullptr;
        return std::dynamic_pointer_cast<rt::Clip>(host->childAt(0));
    }
    tadpole::GameScreen* game() { return dynamic_cast<tadpole::GameScreen*>(screen().get()); }
    bool arrived(int kind) {
        return settle([&] { return game() && game()->kind() == kind; });
    }
    // From the home screen (ten lessons a page) to the lesson's games and
    // along its chain to game<kind>.
    void openGame(int lesson, int kind) {
        if (lesson > 10) click("btnPage1");
        click("btn" + std::to_string((lesson - 1) % 10));
        ASSERT_TRUE(menuShown());
        click("a3");
        ASSERT_TRUE(arrived(1));
        for (int k = 2; k <= kind; ++k) {
            click("btnNext");
            ASSERT_TRUE(arrived(k));
        }
    }
    // The answer key of the screen shown.
    std::vector<int> key() {
        return screen()->movie()->data().params.at("answer").get<std::vector<int>>();
    }

    // The feedback slot over the screen, if one is there.
    rt::LoadingSlotPtr feedback() {
        auto s = screen();
        if (!s) return nullptr;
        for (const auto& c : s->children())
            if (auto slot = std::dynamic_pointer_cast<rt::LoadingSlot>(c)) return slot;
        return nullptr;
    }

    // Presses check and follows the feedback to its end; true for a cheer.
    bool checkAndWatch() {
        auto btnCheck = h.find("btnCheck");
        EXPECT_TRUE(btnCheck);
        if (!btnCheck) return false;
        const std::size_t soundsBefore = h.runtime().sound.log().size();
        click("btnCheck");
        auto slot = feedback();
        EXPECT_TRUE(slot) << "no feedback over the screen";
        if (!slot) return false;
        const bool cheer = slot->path().find("Volume2/Shared/Swfs/dui") == 0;
        EXPECT_TRUE(cheer || slot->path().find("Volume2/Shared/Swfs/cuo") == 0) << slot->path();
        EXPECT_TRUE(settle([&] { return slot->content() != nullptr; }));
        h.waitFrames(1);
        // It speaks: a chime and words for a cheer, a soft tone and words for a fail.
        const auto& log = h.runtime().sound.log();
        const std::string cue =
            std::string("play Volume2/Shared/Swfs/../Sounds/") + (cheer ? "Cheer" : "Fail");
        EXPECT_TRUE(std::any_of(log.begin() + static_cast<long>(soundsBefore), log.end(),
                                [&](const std::string& l) { return l.rfind(cue, 0) == 0; }))
            << slot->path() << " played no sound";
        // Locked while it plays: a second press reaches nothing and adds nothing.
        EXPECT_FALSE(btnCheck->mouseEnabled());
        EXPECT_FALSE(tryClick("btnCheck"));
        int frames = 0;
        while (feedback() && frames < 2000) {
            h.waitFrames(1);
            ++frames;
        }
        EXPECT_FALSE(feedback()) << "the feedback never ended";
        EXPECT_TRUE(btnCheck->mouseEnabled());
        return cheer;
    }

    rt::Harness h;
};
