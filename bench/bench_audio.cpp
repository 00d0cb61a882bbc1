// Narrations through the window host's sound device on SDL's dummy driver,
// whose audio thread runs in real time: 40 different 20-second mp3s, each
// played for a moment and stopped, as a child skipping through screens does;
// and how late a sound's first samples come when the device was let go after
// a silence, against a device still open.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/audio/SdlAudioDevice.h"
#include "runtime/audio/SdlAudioOutput.h"
#include "runtime/core/Runtime.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSounds = 40;
constexpr int kSeconds = 20;
constexpr int kRate = 44100;

std::string soundName(int i) { return "narration" + std::to_string(i) + ".mp3"; }

void writeToneWav(const fs::path& file, double hz) {
    const std::uint32_t samples = kRate * kSeconds;
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono, as narrations are
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::vector<std::int16_t> pcm(samples);
    for (std::uint32_t n = 0; n < samples; ++n)
        pcm[n] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * hz * n / kRate));
    out.write(reinterpret_cast<const char*>(pcm.data()),
              static_cast<std::streamsize>(pcm.size() * 2));
}

// The 40 files, encoded once per process into a temporary folder; empty when
// lame is missing.
const fs::path& soundFolder() {
    static const fs::path folder = [] {
        const fs::path dir =
            fs::temp_directory_path() / ("tadpole-bench-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        for (int i = 0; i < kSounds; ++i)
            writeToneWav(dir / ("tone" + std::to_string(i) + ".wav"), 220.0 + 11.0 * i);
        const std::string encode = "cd '" + dir.string() + "' && for i in $(seq 0 " +
                                   std::to_string(kSounds - 1) +
                                   "); do echo $i; done | xargs -P 4 -I{} lame --quiet -b 64 "
                                   "tone{}.wav narration{}.mp3 && rm -f tone*.wav";
        if (std::system(encode.c_str()) != 0) {
            fs::remove_all(dir);
            return fs::path();
        }
        std::atexit([] { fs::remove_all(soundFolder()); });
        return dir;
    }();
    return folder;
}

double residentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Times each first play (what a click handler waits for before the loop
// turns again); between plays the sound plays 100 ms of real time with the
// loop turning, then stops. Counters: the slowest first play and how far
// resident memory rose above its level before the first play.
void BM_NarrationFirstPlay(benchmark::State& state) {
    const fs::path& folder = soundFolder();
    if (folder.empty()) {
        state.SkipWithError("cannot make the mp3 files (is lame installed?)");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rt::Runtime runtime;
    runtime.content = rt::ContentRoot(folder);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        state.SkipWithError(("no SDL audio: " + std::string(SDL_GetError())).c_str());
        return;
    }
    rt::SdlAudioDevice device(runtime.clock, runtime.trace);
    runtime.sound.setDevice(&device);
    const double before = residentMB();
    double rise = 0, slowest = 0;
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto channel = runtime.sound.play(soundName(i++ % kSounds));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        slowest = std::max(slowest, took.count() * 1000);
        if (!channel->playing()) {
            state.SkipWithError("a narration did not play");
            break;
        }
        for (int turn = 0; turn < 6; ++turn) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            runtime.clock.advanceBy(16);
        }
        rise = std::max(rise, residentMB() - before);
        channel->stop();
    }
    runtime.clock.advanceBy(16);
    rise = std::max(rise, residentMB() - before);
    runtime.sound.setDevice(nullptr);
    state.counters["slowest_first_play_ms"] = slowest;
    state.counters["rss_rise_MB"] = rise;
    state.counters["kept_decoded_MB"] = static_cast<double>(device.cachedBytes()) / 1e6;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(BM_NarrationFirstPlay)
    ->Iterations(kSounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// SDL's output, noting when the first buffer with sound in it is filled.
class TimedOutput final : public rt::AudioOutput {
  public:
    using Clock = std::chrono::steady_clock;
    bool open(Fill fill) override {
        return inner_.open([this, fill](unsigned char* stream, std::size_t bytes) {
            const bool ended = fill(stream, bytes);
            if (!heard_.load() &&
                std::any_of(stream, stream + bytes, [](unsigned char b) { return b != 0; })) {
                heardAt_.store(Clock::now().time_since_epoch().count());
                heard_.store(true);
            }
            return ended;
        });
    }
    void close() override { inner_.close(); }
    bool lost() const override { return inner_.lost(); }
    std::string problem() const override { return inner_.problem(); }
    // The next buffer with sound in it is timed.
    void listen() { heard_.store(false); }
    bool heard() const { return heard_.load(); }
    Clock::time_point heardAt() const {
        return Clock::time_point(Clock::duration(heardAt_.load()));
    }

  private:
    rt::SdlAudioOutput inner_;
    std::atomic<bool> heard_{true};
    std::atomic<Clock::rep> heardAt_{0};
};

// From play() to the output's first buffer carrying the sound, the loop
// turning meanwhile. Arg 0: the device is open (another sound played a moment
// ago); arg 1: it was let go after a silence and opens for this sound.
// Counters: the slowest start and how long play() itself took (the opening).
void BM_SoundStartAfterSilence(benchmark::State& state) {
    const fs::path& folder = soundFolder();
    if (folder.empty()) {
        state.SkipWithError("cannot make the mp3 files (is lame installed?)");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const bool letGo = state.range(0) == 1;
    rt::Runtime runtime;
    runtime.content = rt::ContentRoot(folder);
    auto timed = std::make_unique<TimedOutput>();
    TimedOutput& output = *timed;
    rt::SdlAudioDevice device(runtime.clock, runtime.trace, std::move(timed));
    runtime.sound.setDevice(&device);
    runtime.sound.play(soundName(0))->stop();  // the first open of the process is not timed
    double slowest = 0, slowestCall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (letGo) {
            runtime.clock.advanceBy(rt::SdlAudioDevice::kLetGoMs + 1);
            if (device.outputOpen()) {
                state.SkipWithError("the output was not let go");
                break;
            }
        } else if (!device.outputOpen()) {
            runtime.sound.play(soundName(1))->stop();
        }
        // A random moment within the output's buffer, as a click comes.
        std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 46000));
        output.listen();
        state.ResumeTiming();
        const auto start = TimedOutput::Clock::now();
        auto channel = runtime.sound.play(soundName(2));
        const auto called = TimedOutput::Clock::now();
        for (int waited = 0; !output.heard() && waited < 2000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runtime.clock.advanceBy(1);
        }
        if (!output.heard()) {
            state.SkipWithError("the sound was never heard");
            break;
        }
        const std::chrono::duration<double> took = output.heardAt() - start;
        state.SetIterationTime(took.count());
        slowest = std::max(slowest, took.count() * 1000);
        slowestCall = std::max(slowestCall,
                               std::chrono::duration<double, std::milli>(called - start).count());
        channel->stop();
    }
    runtime.sound.setDevice(nullptr);
    state.counters["slowest_start_ms"] = slowest;
    state.counters["slowest_play_call_ms"] = slowestCall;
}
BENCHMARK(BM_SoundStartAfterSilence)
    ->ArgName("let_go")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
