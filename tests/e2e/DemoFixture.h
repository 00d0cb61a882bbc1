#pragma once
// The demo volume played through the headless host, past its intro card: the
// setup and the small lookups every end-to-end test of the volume shares.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Codes/GameScreen.h"
#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"
#include "runtime/loader/Movie.h"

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
    void click(const std::string& path) { ASSERT_TRUE(h.click(path)) << h.lastError(); }

    rt::ContainerPtr container(const std::string& path) {
        return std::dynamic_pointer_cast<rt::Container>(h.find(path));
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
    // The answer key of the screen shown.
    std::vector<int> key() {
        return screen()->movie()->data().params.at("answer").get<std::vector<int>>();
    }

    rt::Harness h;
};
