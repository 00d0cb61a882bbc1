#pragma once
// A player without a host for the framework's tests: a temp content root,
// the null audio device on the virtual clock, a stage that ticks with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../support/TempContent.h"
#include "framework/Common.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/timeline/Clip.h"

namespace frameworktest {

// A movie with nothing but `frames` empty frames.
inline std::string plainMovie(int frames = 1) {
    return R"({"format": 1, "timeline": {"frames": )" + std::to_string(frames) + "}}";
}

class FrameworkTest : public ::testing::Test {
  protected:
    FrameworkTest() : audio(player.clock) {
        rt::setCurrentRuntime(&player);
        player.content = rt::ContentRoot(content.root());
        player.sound.setDevice(&audio);
        player.stage = std::make_shared<rt::Stage>(800, 600);
        player.clock.setFrameHandler([this] {
            if (player.stage) player.stage->tick();
        });
    }
    ~FrameworkTest() override {
        tadpole::Common::destroyInstance();
        player.sound.setDevice(nullptr);
    }

    tadpole::Common& common() { return tadpole::Common::getInstance(); }

    // A code-made clip on the stage (a stand-in for a screen or a container).
    std::shared_ptr<rt::Clip> clipOnStage(const std::string& name) {
        auto c = std::make_shared<rt::Clip>();
        c->setName(name);
        player.stage->addChild(c);
        return c;
    }

    // Loop turns without frame ticks, until `done` holds (loads may be read
    // off the main thread, so real time may have to pass as well).
    bool pumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            player.clock.runPosted();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool loaded(const rt::LoadingSlotPtr& slot) {
        return pumpUntil([&] { return slot->content() != nullptr; });
    }

    void click(rt::DisplayObject& target) {
        rt::Event e(rt::events::Click, true);
        target.dispatchEvent(e);
    }

    // The sound log from `from` on.
    std::vector<std::string> soundsSince(std::size_t from) const {
        const auto& log = player.sound.log();
        return {log.begin() + static_cast<long>(std::min(from, log.size())), log.end()};
    }
    std::size_t soundMark() const { return player.sound.log().size(); }
    bool traced(const std::string& line) const {
        const auto& lines = player.trace.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int countPlays(const std::string& path) const {
        const auto& log = player.sound.log();
        return static_cast<int>(std::count(log.begin(), log.end(), "play " + path));
    }

    testsupport::TempContent content;
    rt::Runtime player;
    rt::NullAudioDevice audio;
};

}  // namespace frameworktest
