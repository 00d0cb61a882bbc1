// The volume scales everything the SDL device mixes, the access tick too: on
// SDL's disk driver, which writes the mixed output to a file, volume 0 leaves
// nothing but silence there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "../support/TempContent.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/SdlAudioDevice.h"
#include "runtime/core/Runtime.h"

namespace {

// Sets an environment variable for a scope and puts back what was there.
class Env {
  public:
    Env(const char* name, const std::string& value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        setenv(name, value.c_str(), 1);
    }
    ~Env() {
        if (was_)
            setenv(name_, was_->c_str(), 1);
        else
            unsetenv(name_);
    }
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

  private:
    const char* name_;
    std::optional<std::string> was_;
};

// The loudest sample the device wrote while ticking at `volume`, or none
// when there is no disk driver.
std::optional<int> loudestAt(int volume) {
    testsupport::TempContent dir;
    const auto out = dir.root() / "out.raw";
    {
        Env driver("SDL_AUDIODRIVER", "disk");
        Env file("SDL_DISKAUDIOFILE", out.string());
        rt::Runtime runtime;
        rt::SdlAudioDevice device(runtime.clock, runtime.trace);
        runtime.sound.setDevice(&device);
        runtime.sound.setVolume(volume);
        for (int i = 0; i < 6; ++i) {
            runtime.sound.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            runtime.clock.advanceBy(60);
        }
        runtime.sound.setDevice(nullptr);
    }  // closed: the file holds all that was mixed
    std::ifstream in(out, std::ios::binary);
    int loudest = 0;
    std::int16_t s = 0;
    std::size_t samples = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) {
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        ++samples;
    }
    if (samples == 0) return std::nullopt;
    return loudest;
}

TEST(Volume, ScalesTheMixAndAtZeroPlaysSilence) {
    const auto full = loudestAt(100);
    if (!full) GTEST_SKIP() << "no SDL disk audio driver";
    EXPECT_GT(*full, 1000) << "the tick is heard";
    EXPECT_EQ(loudestAt(0), 0);
    const auto half = loudestAt(50);
    ASSERT_TRUE(half);
    EXPECT_NEAR(static_cast<double>(*half) / *full, 0.5, 0.03);
}

}  // namespace
