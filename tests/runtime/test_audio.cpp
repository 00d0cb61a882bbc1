#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/audio/Audio.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SdlAudioDevice.h"
#include "runtime/audio/SdlAudioOutput.h"
#include "runtime/audio/SoundCache.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Loader.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// A Layer III frame: header (no CRC, stereo unless mono) and a zero payload.
// version: 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5.
Bytes frame(int version, int bitrateIndex, int rateIndex, bool padding = false, bool mono = false) {
    static const int kV1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kV2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int kRate[] = {44100, 48000, 32000};
    const bool v1 = version == 3;
    // MPEG-2 halves the MPEG-1 rates and MPEG-2.5 quarters them, so rate index 2 means 32000,
    // 16000 or 8000 Hz.
    const int rate = kRate[rateIndex] / (v1 ? 1 : version == 2 ? 2 : 4);
    const int bitrate = (v1 ? kV1 : kV2)[bitrateIndex] * 1000;
    // The length in bytes is rounded down, as a reader does to find the next header: 144 * 128000
    // / 44100 gives 417, or 418 with padding. One byte off would put the following frames out of
    // step.
    const int length = (v1 ? 144 : 72) * bitrate / rate + (padding ? 1 : 0);
    Bytes f(length, 0);
    f[0] = 0xFF;
    // The top three bits complete the 11-bit sync, then come the version, the layer bits 01 for
    // Layer III, and a final 1 for no CRC. MPEG-1 gives 0xFB.
    f[1] = static_cast<unsigned char>(0xE0 | version << 3 | 1 << 1 | 1);
    f[2] = static_cast<unsigned char>(bitrateIndex << 4 | rateIndex << 2 | (padding ? 2 : 0));
    f[3] = mono ? 0xC0 : 0x00;
    return f;
}

Bytes repeat(const Bytes& f, int n) {
    Bytes out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), f.begin(), f.end());
    return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A first frame carrying a Xing/Info header that states the frame count.
Bytes xingFrame(const char* tag, std::uint32_t frames) {
    Bytes f = frame(3, 9, 0);
    const std::size_t at = 4 + 32;  // after the MPEG-1 stereo side information
    // Copies the four tag letters without the terminating zero, so tag must be at least four
    // characters long.
    std::copy(tag, tag + 4, f.begin() + at);
    // The flags are a big-endian 32-bit number, so the lowest bit sits in the last of their four
    // bytes.
    f[at + 7] = 1;  // flags: frame count present
    // The count is big-endian too: 500 is stored as 0, 0, 1, 244.
    for (int i = 0; i < 4; ++i) f[at + 8 + i] = static_cast<unsigned char>(frames >> (24 - 8 * i));
    return f;
}

// An ID3v2 tag whose body holds bytes that look like frame sync words.
Bytes id3(std::size_t size) {
    Bytes t = text("ID3");
    // ID3v2 sizes hold seven bits per byte. Just the two low bytes are filled in, so size must
    // stay below 16384: 300 becomes 2 and 44, as 2 * 128 + 44 = 300.
    t.insert(t.end(), {4, 0, 0, 0, 0, static_cast<unsigned char>(size >> 7),
                       static_cast<unsigned char>(size & 0x7F)});
    // A reader that scans the body instead of skipping it by the stated size would meet 0xFF bytes
    // all the way.
    Bytes body(size, 0xFF);
    return t + body;
}

void writeFile(const fs::path& file, const Bytes& bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are on file when
    // this returns. Opening it also truncates, which lets a test write the same name again.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A directory of its own for one test, deleted with the object. The name is taken from the running
// test, so it must be created inside a test or its fixture, where current_test_info() is not null.
class TempDir {
  public:
    TempDir() {
        path_ =
            fs::temp_directory_path() /
            ("tadpole-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name if it ended before its
        // destructor ran.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// An MPEG-1 Layer III frame holds 1152 samples, about 26.12 ms at 44.1 kHz.
constexpr double kMpeg1FrameMs = 1152 * 1000.0 / 44100;

}  // namespace

TEST(Mp3Duration, FromFrameHeaders) {
    TempDir dir;
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<double> ms;
    };
    // The expected time is frames times samples per frame over the rate, with 576 samples for
    // MPEG-2 and 2.5. In the Xing and Info cases the stated count wins over the few frames that
    // really follow. No value means that the file has no Layer III frame to measure.
    const Case cases[] = {
        {"mpeg1 128k 44.1kHz", repeat(frame(3, 9, 0), 100), 100 * kMpeg1FrameMs},
        {"mpeg1 with padding, mono", repeat(frame(3, 9, 0, true, true), 10), 10 * kMpeg1FrameMs},
        {"mpeg2 64k 22.05kHz", repeat(frame(2, 8, 0), 50), 50 * 576 * 1000.0 / 22050},
        {"mpeg2.5 8k 8kHz", repeat(frame(0, 1, 2), 20), 20 * 576 * 1000.0 / 8000},
        {"id3v2 tag with false syncs", id3(300) + repeat(frame(3, 9, 0), 40), 40 * kMpeg1FrameMs},
        {"junk and a trailing tag", text("xx") + repeat(frame(3, 9, 0), 30) + text("TAG......"),
         30 * kMpeg1FrameMs},
        {"cut-off last frame not counted",
         [] {
             const Bytes f = frame(3, 9, 0);
             // Five whole frames and the first 100 of the sixth one's 417 bytes.
             return repeat(f, 5) + Bytes(f.begin(), f.begin() + 100);
         }(),
         5 * kMpeg1FrameMs},
        {"xing frame count", xingFrame("Xing", 500) + repeat(frame(3, 9, 0), 3),
         500 * kMpeg1FrameMs},
        {"info frame count", xingFrame("Info", 7) + repeat(frame(3, 9, 0), 3), 7 * kMpeg1FrameMs},
        {"text file", text("this is not an mp3 file at all\n"), std::nullopt},
        {"empty file", Bytes{}, std::nullopt},
        {"layer II frames",
         [] {
             Bytes f = frame(3, 9, 0);
             f[1] = 0xFD;  // layer bits 10
             return repeat(f, 10);
         }(),
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the duration has to come from the bytes now on
        // disk and not from an earlier reading of that path.
        const fs::path file = dir.path() / "x.mp3";
        writeFile(file, c.bytes);
        const auto ms = rt::mp3DurationMs(file);
        ASSERT_EQ(ms.has_value(), c.ms.has_value()) << c.name;
        if (c.ms) {
            EXPECT_NEAR(*ms, *c.ms, 0.01) << c.name;
        }
    }
    EXPECT_FALSE(rt::mp3DurationMs(dir.path() / "missing.mp3"));
}

// Every start of a sound asks for its duration: a long sound is scanned once,
// reading its frame headers and not the whole file, and again once it changes.
TEST(Mp3Duration, ALongFileIsScannedOnceReadingOnlyItsHeaders) {
    auto bytesRead = []() -> long {
        std::ifstream io("/proc/self/io");
        std::string key;
        long value = -1;
        while (io >> key >> value)
            if (key == "rchar:") return value;
        return -1;
    };
    if (bytesRead() < 0) GTEST_SKIP() << "no /proc/self/io";
    TempDir dir;
    const fs::path file = dir.path() / "long.mp3";
    const Bytes bytes = repeat(frame(3, 9, 0), 5000);  // 2 MB, 2 minutes
    writeFile(file, bytes);
    const long before = bytesRead();
    const auto ms = rt::mp3DurationMs(file);
    const long scanned = bytesRead();
    EXPECT_EQ(rt::mp3DurationMs(file), ms);
    const long again = bytesRead();
    ASSERT_TRUE(ms);
    EXPECT_NEAR(*ms, 5000 * kMpeg1FrameMs, 0.01);
    EXPECT_LT(scanned - before, static_cast<long>(bytes.size() / 10)) << "read the headers only";
    EXPECT_LT(again - scanned, 1024) << "known already";

    writeFile(file, repeat(frame(3, 9, 0), 100));
    EXPECT_NEAR(rt::mp3DurationMs(file).value_or(0), 100 * kMpeg1FrameMs, 0.01);
}

// Sounds on the virtual clock: a.mp3 lasts ~261 ms, b.mp3 ~522 ms.
class SoundTest : public ::testing::Test {
  protected:
    SoundTest() {
        runtime.content = rt::ContentRoot(dir.path());
        runtime.sound.setDevice(&device);
        writeFile(dir.path() / "a.mp3", repeat(frame(3, 9, 0), 10));
        writeFile(dir.path() / "b.mp3", repeat(frame(3, 9, 0), 20));
        writeFile(dir.path() / "Volume2/lession3/intro.mp3", repeat(frame(3, 9, 0), 10));
        writeFile(dir.path() / "silent.mp3", text("not audio"));
    }
    using Log = std::vector<std::string>;
    const Log& log() const { return runtime.sound.log(); }

    TempDir dir;
    rt::Runtime runtime;
    // The device takes its time from the runtime's clock, so it is declared after the runtime. A
    // sound ends just when a test advances that clock, with no real waiting.
    rt::NullAudioDevice device{runtime.clock};
};

TEST_F(SoundTest, EndIsReportedOnceWhenItPlaysOut) {
    auto a = runtime.sound.play("a.mp3");
    int ends = 0;
    a->onEnd([&] { ++ends; });
    EXPECT_TRUE(a->playing());
    // Ten frames last about 261 ms, so the sound still plays at 200 and has ended at 300.
    runtime.clock.advanceBy(200);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(a->playing());
    runtime.clock.advanceBy(100);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(a->playing());
    runtime.clock.advanceBy(1000);
    a->stop();  // already ended: nothing to stop, nothing logged
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log(), (Log{"play a.mp3", "end a.mp3"}));
}

TEST_F(SoundTest, StopNeverReportsAnEnd) {
    auto a = runtime.sound.play("a.mp3");
    int ends = 0;
    a->onEnd([&] { ++ends; });
    runtime.clock.advanceBy(100);
    a->stop();
    // A second stop changes nothing and adds no second line to the log.
    a->stop();
    EXPECT_FALSE(a->playing());
    runtime.clock.advanceBy(1000);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(log(), (Log{"play a.mp3", "stop a.mp3"}));
}

TEST_F(SoundTest, StopAllStopsEveryChannelAndTellsNobody) {
    int ends = 0;
    // The third argument is the id of the movie that the sound belongs to. stopAll ignores it and
    // writes a single line instead of one for each channel.
    auto a = runtime.sound.play("a.mp3", "", 3);
    auto b = runtime.sound.play("b.mp3");
    a->onEnd([&] { ++ends; });
    b->onEnd([&] { ++ends; });
    runtime.sound.stopAll();
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(b->playing());
    runtime.clock.advanceBy(2000);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(log(), (Log{"play a.mp3", "play b.mp3", "stopall"}));
}

TEST_F(SoundTest, StopMovieStopsOnlyThatMoviesChannels) {
    auto mine = runtime.sound.play("a.mp3", "", 7);
    auto other = runtime.sound.play("b.mp3", "", 8);
    // Played without a movie id, so stopping movie 7 must leave it alone even though it is the
    // same file.
    auto code = runtime.sound.play("a.mp3");
    runtime.sound.stopMovie(7);
    EXPECT_FALSE(mine->playing());
    EXPECT_TRUE(other->playing());
    EXPECT_TRUE(code->playing());
    runtime.clock.advanceBy(2000);
    // The last two lines follow the durations and not the order of play: the remaining a.mp3 ends
    // at about 261 ms and b.mp3 at about 522 ms.
    EXPECT_EQ(log(), (Log{"play a.mp3", "play b.mp3", "play a.mp3", "stop a.mp3", "end a.mp3",
                          "end b.mp3"}));
}

TEST_F(SoundTest, AChannelNobodyHoldsPlaysToItsEnd) {
    int ends = 0;
    std::weak_ptr<rt::SoundChannel> weak;
    {
        auto a = runtime.sound.play("a.mp3");
        // The captured pointer makes the channel own itself through its handler. The handler has
        // to be dropped after the end, or the channel would never be freed.
        a->onEnd([&ends, a] { ++ends; });  // the handler even holds its own channel
        weak = a;
    }
    // The test holds no strong pointer at this point; the sound that is still playing keeps the
    // channel alive.
    EXPECT_FALSE(weak.expired());
    runtime.clock.advanceBy(1000);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(weak.expired());  // released once it ended
    EXPECT_EQ(log(), (Log{"play a.mp3", "end a.mp3"}));
}

TEST_F(SoundTest, EndHandlerMayStartAndStopSounds) {
    std::shared_ptr<rt::SoundChannel> next;
    auto a = runtime.sound.play("a.mp3");
    // Starts and stops sounds while the end of a.mp3 is still being reported, so the list of
    // channels changes under the code that walks it. The ended channel is already out of it:
    // stopAll affects b.mp3, and the second a.mp3 starts after it.
    a->onEnd([&] {
        next = runtime.sound.play("b.mp3");
        runtime.sound.stopAll();
        next = runtime.sound.play("a.mp3");
    });
    runtime.clock.advanceBy(300);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->playing());
    // The second a.mp3 started no later than 300 ms and lasts about 261, so it has ended by 600.
    runtime.clock.advanceBy(300);
    EXPECT_EQ(log(),
              (Log{"play a.mp3", "end a.mp3", "play b.mp3", "stopall", "play a.mp3", "end a.mp3"}));
}

// Channel ids are each system's own: stopping a channel of one runtime while
// another is current must stop that channel, not the other's channel of the
// same number, and a channel outliving its runtime is still safe to stop.
TEST_F(SoundTest, AChannelIsStoppedByTheSystemThatPlayedIt) {
    auto other = std::make_unique<rt::Runtime>();
    other->content = rt::ContentRoot(dir.path());
    rt::NullAudioDevice otherDevice(other->clock);
    other->sound.setDevice(&otherDevice);
    auto mine = runtime.sound.play("a.mp3");
    // Each is the first channel of its own system, which is what makes their numbers collide.
    auto theirs = other->sound.play("b.mp3");
    int myEnds = 0;
    mine->onEnd([&] { ++myEnds; });
    {
        // Makes the fixture's runtime the current one, so a stop that went through the current
        // runtime would hit `mine`.
        const rt::CurrentRuntimeScope scope(runtime);
        theirs->stop();
    }
    EXPECT_FALSE(theirs->playing());
    EXPECT_TRUE(mine->playing());
    EXPECT_EQ(other->sound.log(), (Log{"play b.mp3", "stop b.mp3"}));
    runtime.clock.advanceBy(1000);
    EXPECT_EQ(myEnds, 1);
    EXPECT_EQ(log(), (Log{"play a.mp3", "end a.mp3"}));

    auto late = other->sound.play("a.mp3");
    // Detaches the device before the runtime goes. The channel `late` then outlives both its
    // system and its device connection, and stop must still work on it.
    other->sound.setDevice(nullptr);
    other.reset();
    late->stop();
    EXPECT_FALSE(late->playing());
}

TEST_F(SoundTest, PathIsBasePlusPathAsRequested) {
    // Base and path are simply joined. The second call shows that the log keeps the ".." as
    // requested, although both reach the same file.
    runtime.sound.play("intro.mp3", "Volume2/lession3/");
    runtime.sound.play("../lession3/intro.mp3", "Volume2/lession3/");
    EXPECT_EQ(log(), (Log{"play Volume2/lession3/intro.mp3",
                          "play Volume2/lession3/../lession3/intro.mp3"}));
}

TEST_F(SoundTest, MissingOrRefusedSoundGivesOneTraceLineAndASilentChannel) {
    struct Case {
        // The first path does not exist; the second leads out of the content root and is refused.
        std::string path, trace;
    } cases[] = {{"nope.mp3", "sound not found: nope.mp3"}, {"../outside.mp3", "outside.mp3"}};
    for (const Case& c : cases) {
        runtime.trace.clear();
        int ends = 0;
        auto ch = runtime.sound.play(c.path);
        ch->onEnd([&] { ++ends; });
        EXPECT_FALSE(ch->playing()) << c.path;
        runtime.clock.advanceBy(1000);
        // Stopping a channel that never played must stay silent too, as the trace may hold just
        // the one line about the failed play.
        ch->stop();
        EXPECT_EQ(ends, 0) << c.path;
        ASSERT_EQ(runtime.trace.lines().size(), 1u) << c.path;
        EXPECT_NE(runtime.trace.lines()[0].find(c.trace), std::string::npos)
            << runtime.trace.lines()[0];
    }
    EXPECT_TRUE(log().empty());
}

// As on a real device: a file with no mp3 frame is not played, and says so.
TEST_F(SoundTest, AFileWithNoMp3FrameIsNotPlayed) {
    auto channel = runtime.sound.play("silent.mp3");
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(runtime.trace.contains("sound cannot be played: silent.mp3"));
}

TEST_F(SoundTest, UnloadingAMovieStopsItsSounds) {
    // The folder exists already because the fixture wrote intro.mp3 there. The movie names the
    // sound relative to its own folder, which is why the log shows the longer path.
    std::ofstream(dir.path() / "Volume2/lession3/screen.movie") << R"({
        "format": 1,
        "sounds": {"intro": "intro.mp3"},
        "timeline": {"frames": 1, "actions": {"1": [{"sound": "intro"}, "stop"]}}
    })";
    runtime.stage = std::make_shared<rt::Stage>(100, 100);
    auto slot = runtime.loader.load("Volume2/lession3/screen.movie");
    runtime.stage->addChild(slot);
    // Runs what the load posted to the clock; after that, frame 1 has started its sound.
    runtime.clock.runPosted();
    ASSERT_EQ(log(), (Log{"play Volume2/lession3/intro.mp3"}))
        << ::testing::PrintToString(runtime.trace.lines());
    slot->unload();
    // Well past the 261 ms of the sound, so an end would show in the log if unloading had not
    // stopped it.
    runtime.clock.advanceBy(1000);
    EXPECT_EQ(log(), (Log{"play Volume2/lession3/intro.mp3", "stop Volume2/lession3/intro.mp3"}));
}

TEST(SoundCache, KeepsTheMostRecentlyPlayedWithinItsBudget) {
    // The argument counts samples of two bytes each, so pcm(20) takes 40 bytes of the budget.
    auto pcm = [](std::size_t samples) { return std::make_shared<const rt::Pcm>(samples); };
    rt::SoundCache cache(100);  // bytes: 50 samples
    cache.keep("a", pcm(20));
    cache.keep("b", pcm(20));
    // A lookup also counts as use. Without it a would be the oldest entry and would be dropped
    // instead of b.
    ASSERT_TRUE(cache.find("a"));  // a is now the most recent, b the oldest
    cache.keep("c", pcm(20));      // 120 bytes: b goes
    EXPECT_FALSE(cache.find("b"));
    EXPECT_TRUE(cache.find("a"));
    EXPECT_TRUE(cache.find("c"));
    EXPECT_EQ(cache.bytes(), 80u);

    // The old 40 bytes of a are replaced by 10, which with the 40 of c makes 50.
    cache.keep("a", pcm(5));  // kept again: replaced, not counted twice
    EXPECT_EQ(cache.bytes(), 50u);
    EXPECT_EQ(cache.find("a")->size(), 5u);

    cache.keep("huge", pcm(51));  // larger than the budget: nothing else is dropped for it
    EXPECT_FALSE(cache.find("huge"));
    EXPECT_EQ(cache.bytes(), 50u);

    auto held = cache.find("c");
    // Takes the whole budget of 100 bytes, so a and c both have to go. The shared pointer in
    // `held` keeps the samples of c alive outside the cache.
    cache.keep("d", pcm(50));  // evicts everything, yet a playing sound keeps its samples
    EXPECT_FALSE(cache.find("c"));
    EXPECT_EQ(held->size(), 20u);
    EXPECT_EQ(cache.bytes(), 100u);
}

// The SDL device on SDL's dummy driver, whose audio thread runs in real time.
class SdlSoundTest : public ::testing::Test {
  protected:
    SdlSoundTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        runtime.content = rt::ContentRoot(dir.path());
        writeFile(dir.path() / "a.mp3", repeat(frame(3, 9, 0), 10));                     // ~261 ms
        writeFile(dir.path() / "b.mp3", repeat(frame(3, 9, 0), 20));                     // ~522 ms
        writeFile(dir.path() / "long.mp3", repeat(frame(3, 9, 0), 400));                 // ~10.4 s
        writeFile(dir.path() / "mono22k.mp3", repeat(frame(2, 8, 0, false, true), 30));  // ~784 ms
        writeFile(dir.path() / "text.mp3", text("not audio at all"));
        // One frame header, then noise: the decoder alone would take it for sound.
        Bytes noise(20000);
        unsigned seed = 7;
        for (auto& b : noise)
            b = static_cast<unsigned char>((seed = seed * 1103515245 + 12345) >> 16);
        Bytes header = frame(3, 9, 0);
        header.resize(4);
        writeFile(dir.path() / "noise.mp3", header + noise);
        sdlAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        device = std::make_unique<rt::SdlAudioDevice>(runtime.clock, runtime.trace);
        runtime.sound.setDevice(device.get());
    }
    ~SdlSoundTest() override {
        runtime.sound.setDevice(nullptr);
        device.reset();
        if (sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void SetUp() override {
        if (!sdlAudio) GTEST_SKIP() << "no SDL audio: " << SDL_GetError();
    }

    // Turns the loop as the window host does, in real time, until `done` or 3 s.
    template <class Done>
    bool turnUntil(Done done) {
        // Counts 600 turns of 5 ms. A sleep may take longer than asked, so real time can run ahead
        // of the virtual clock, and the limit of 3 s is a lower bound. `done` is checked once more
        // after the last turn.
        for (int waited = 0; waited < 3000; waited += 5) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runtime.clock.advanceBy(5);
        }
        return done();
    }

    TempDir dir;
    rt::Runtime runtime;
    bool sdlAudio = false;
    std::unique_ptr<rt::SdlAudioDevice> device;
};

TEST_F(SdlSoundTest, SoundsPlayTogetherToTheirEndsAndShortOnesStayDecoded) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::string> ends;
    const auto started = Clock::now();
    runtime.sound.play("b.mp3")->onEnd([&] { ends.push_back("b"); });
    runtime.sound.play("a.mp3")->onEnd([&] { ends.push_back("a"); });
    runtime.sound.play("mono22k.mp3")->onEnd([&] { ends.push_back("mono22k"); });
    ASSERT_TRUE(turnUntil([&] { return ends.size() == 3; }));
    // Played out, not cut short.
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(600));
    EXPECT_EQ(ends, (std::vector<std::string>{"a", "b", "mono22k"}));
    // All three are short; the mono file is kept at the output's rate, as
    // stereo: twice its 30 x 576 samples.
    const std::size_t stereoFrame = 4;
    // Each of the 30 mono frames grows from 576 to 1152 samples on the way from 22.05 to 44.1 kHz.
    // At four bytes for a stereo pair of 16-bit samples, the 60 frames take 276480 bytes.
    EXPECT_EQ(device->cachedBytes(), (10 + 20 + 30) * 1152 * stereoFrame);

    // Replays come from the kept samples and end the same way.
    int replays = 0;
    runtime.sound.play("a.mp3")->onEnd([&] { ++replays; });
    EXPECT_TRUE(turnUntil([&] { return replays == 1; }));
}

TEST_F(SdlSoundTest, AStoppedSoundNeverEndsAndOthersPlayOn) {
    int stoppedEnds = 0, otherEnds = 0;
    // Goes to the device directly with ids chosen here, so the bookkeeping of the sound system
    // cannot hide a late end.
    ASSERT_TRUE(device->start(1, dir.path() / "a.mp3", [&] { ++stoppedEnds; }));
    ASSERT_TRUE(device->start(2, dir.path() / "b.mp3", [&] { ++otherEnds; }));
    // Let the first one play out before it is stopped: its end may already be
    // waiting for the next turn, and must not be reported either.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    device->stop(1);
    EXPECT_TRUE(turnUntil([&] { return otherEnds == 1; }));
    EXPECT_EQ(stoppedEnds, 0);
}

TEST_F(SdlSoundTest, AFileThatIsNoMp3CannotBePlayedAndIsNamedOnce) {
    for (const char* file : {"text.mp3", "noise.mp3"}) {
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_FALSE(runtime.sound.play(file)->playing()) << file;
        const std::string line = std::string("sound cannot be played: ") + file;
        // Compares just the start of the line, so a reason may follow the file name. Playing the
        // file twice must still give one line.
        EXPECT_EQ(std::count_if(runtime.trace.lines().begin(), runtime.trace.lines().end(),
                                [&](const std::string& l) { return l.rfind(line, 0) == 0; }),
                  1)
            << ::testing::PrintToString(runtime.trace.lines());
    }
}

// The SDL output on the dummy driver: once let go after a silence, SDL's
// audio thread has gone, and the next sound brings it back.
TEST_F(SdlSoundTest, ALetGoOutputLeavesNoThreadAndTheNextSoundPlays) {
    auto audioThreads = [] {
        int n = 0;
        for (const auto& task : fs::directory_iterator("/proc/self/task")) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            n += name.rfind("SDLAudio", 0) == 0;
        }
        return n;
    };
    int ends = 0;
    runtime.sound.play("a.mp3")->onEnd([&] { ++ends; });
    ASSERT_TRUE(turnUntil([&] { return ends == 1; }));
    EXPECT_EQ(audioThreads(), 1);  // named by itself once it runs
    runtime.clock.advanceBy(rt::SdlAudioDevice::kLetGoMs);
    EXPECT_FALSE(device->outputOpen());
    EXPECT_EQ(audioThreads(), 0);
    runtime.sound.play("b.mp3")->onEnd([&] { ++ends; });
    EXPECT_TRUE(device->outputOpen());
    EXPECT_TRUE(turnUntil([&] { return ends == 2; }));
}

namespace {

// An output the test pulls by hand, a buffer at a time, as the output's
// thread would; it can be missing, or lost while open.
class FakeOutput final : public rt::AudioOutput {
  public:
    static constexpr std::size_t kBuffer = 8192;

    bool open(Fill fill) override {
        if (!available) return false;
        fill_ = std::move(fill);
        lostNow = false;
        ++opens;
        return true;
    }
    void close() override {
        if (fill_) ++closes;
        fill_ = nullptr;
    }
    bool lost() const override { return lostNow; }
    std::string problem() const override { return "no device"; }
    bool isOpen() const { return fill_ != nullptr; }
    // Buffers pulled until one in which a sound ended (0: none within `limit`).
    int pullsUntilAnEnd(int limit = 1000) {
        std::vector<unsigned char> buffer(kBuffer);
        for (int i = 1; i <= limit && fill_; ++i)
            if (fill_(buffer.data(), buffer.size())) return i;
        return 0;
    }

    bool available = true;  // a device to open
    bool lostNow = false;
    int opens = 0, closes = 0;

  private:
    Fill fill_;
};

// Samples of a file of `frames` MPEG-1 frames, as buffers of FakeOutput's:
// the buffer in which it ends, counted from the first.
int buffersOf(int frames) { return static_cast<int>(frames * 1152 * 4 / FakeOutput::kBuffer) + 1; }

}  // namespace

// The window host's device over a FakeOutput: a.mp3 is 10 frames (~261 ms),
// b.mp3 20, long.mp3 400 (~10.4 s).
class QuietSoundTest : public ::testing::Test {
  protected:
    QuietSoundTest() {
        runtime.content = rt::ContentRoot(dir.path());
        writeFile(dir.path() / "a.mp3", repeat(frame(3, 9, 0), 10));
        writeFile(dir.path() / "b.mp3", repeat(frame(3, 9, 0), 20));
        writeFile(dir.path() / "long.mp3", repeat(frame(3, 9, 0), 400));
        auto fake = std::make_unique<FakeOutput>();
        output = fake.get();
        device =
            std::make_unique<rt::SdlAudioDevice>(runtime.clock, runtime.trace, std::move(fake));
        runtime.sound.setDevice(device.get());
    }
    ~QuietSoundTest() override { runtime.sound.setDevice(nullptr); }

    TempDir dir;
    rt::Runtime runtime;
    FakeOutput* output = nullptr;  // owned by the device
    std::unique_ptr<rt::SdlAudioDevice> device;
    static constexpr double kLetGo = rt::SdlAudioDevice::kLetGoMs;
};

// A still screen costs no wake-ups: the output closes a few seconds after the
// last sound and opens again for the next one, which is in its first buffer.
TEST_F(QuietSoundTest, TheOutputIsLetGoAfterSilenceAndTakenAgainForTheNextSound) {
    int ends = 0;
    runtime.sound.play("a.mp3")->onEnd([&] { ++ends; });
    EXPECT_EQ(output->opens, 1);
    EXPECT_EQ(output->pullsUntilAnEnd(), buffersOf(10));
    runtime.clock.advanceBy(10);  // the turn that hears of it
    EXPECT_EQ(ends, 1);

    // A sound within the silence keeps the output, and the silence begins anew at its end.
    runtime.clock.advanceBy(kLetGo / 2);
    runtime.sound.play("a.mp3")->onEnd([&] { ++ends; });
    EXPECT_EQ(output->pullsUntilAnEnd(), buffersOf(10));
    runtime.clock.advanceBy(10);
    EXPECT_EQ(ends, 2);
    runtime.clock.advanceBy(kLetGo - 20);
    EXPECT_TRUE(output->isOpen());
    EXPECT_EQ(output->closes, 0);
    runtime.clock.advanceBy(20);
    EXPECT_FALSE(output->isOpen());
    EXPECT_FALSE(device->outputOpen());
    EXPECT_EQ(output->closes, 1);

    runtime.sound.play("b.mp3")->onEnd([&] { ++ends; });
    EXPECT_EQ(output->opens, 2);
    EXPECT_EQ(output->pullsUntilAnEnd(), buffersOf(20));
    runtime.clock.advanceBy(10);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(runtime.sound.log(),
              (std::vector<std::string>{"play a.mp3", "end a.mp3", "play a.mp3", "end a.mp3",
                                        "play b.mp3", "end b.mp3"}));
}

TEST_F(QuietSoundTest, AnyPlayingSoundKeepsTheOutputAndAStopBeginsTheSilence) {
    auto narration = runtime.sound.play("long.mp3");
    runtime.clock.advanceBy(2 * kLetGo);  // nobody pulls: it is still playing
    EXPECT_TRUE(output->isOpen());
    narration->stop();
    runtime.clock.advanceBy(kLetGo - 1);
    EXPECT_TRUE(output->isOpen());
    runtime.clock.advanceBy(2);
    EXPECT_FALSE(output->isOpen());
    EXPECT_EQ(output->opens, 1);
}

// A headset pulled out: what was playing and what plays later still ends
// after its real duration, so nothing waiting for an end hangs.
TEST_F(QuietSoundTest, ALostDeviceKeepsEveryEndOnTime) {
    const double longMs = 400 * kMpeg1FrameMs;
    int shortEnds = 0, longEnds = 0, laterEnds = 0;
    runtime.sound.play("a.mp3")->onEnd([&] { ++shortEnds; });
    runtime.sound.play("long.mp3")->onEnd([&] { ++longEnds; });
    // a.mp3 plays out on the output's thread; the loop has not turned to hear it.
    ASSERT_EQ(output->pullsUntilAnEnd(), buffersOf(10));

    output->lostNow = true;
    output->available = false;  // and no other device to play on
    device->deviceLost();
    device->deviceLost();  // said once
    EXPECT_FALSE(output->isOpen());
    EXPECT_EQ(runtime.trace.lines(),
              (std::vector<std::string>{"the sound device was lost, playing on silently"}));
    runtime.clock.advanceTo(1000);
    EXPECT_EQ(shortEnds, 1);
    runtime.clock.advanceTo(longMs - 20);
    EXPECT_EQ(longEnds, 0);
    runtime.clock.advanceTo(longMs + 1);
    EXPECT_EQ(longEnds, 1);

    auto later = runtime.sound.play("b.mp3");
    later->onEnd([&] { ++laterEnds; });
    EXPECT_TRUE(later->playing());
    runtime.clock.advanceBy(20 * kMpeg1FrameMs - 20);
    EXPECT_EQ(laterEnds, 0);
    runtime.clock.advanceBy(21);
    EXPECT_EQ(laterEnds, 1);
    EXPECT_EQ(runtime.sound.log().back(), "end b.mp3");
}

// The headset plugged back in: the next sound plays on it, with no restart.
TEST_F(QuietSoundTest, ASoundAfterALossPlaysOnADeviceThatCameBack) {
    int ends = 0;
    runtime.sound.play("long.mp3");
    output->lostNow = true;
    output->available = false;
    device->deviceLost();
    runtime.sound.play("a.mp3")->onEnd([&] { ++ends; });  // no device: silently, on time
    EXPECT_FALSE(output->isOpen());
    runtime.clock.advanceBy(11 * kMpeg1FrameMs);
    EXPECT_EQ(ends, 1);

    output->available = true;
    runtime.clock.advanceBy(rt::SdlAudioDevice::kRetryMs);
    runtime.sound.play("b.mp3")->onEnd([&] { ++ends; });
    EXPECT_TRUE(output->isOpen());
    EXPECT_EQ(output->opens, 2);
    EXPECT_EQ(output->pullsUntilAnEnd(), buffersOf(20));
    runtime.clock.advanceBy(10);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(runtime.sound.log().back(), "end b.mp3");
}

// No sound device at all is the machine's state, not the player's fault: one
// note (shown with --verbose), and every sound still ends on time.
TEST_F(QuietSoundTest, NoSoundDeviceIsSaidOnceAsANoteAndSoundsEndOnTime) {
    output->available = false;
    int ends = 0;
    for (int i = 0; i < 3; ++i) {
        auto a = runtime.sound.play("a.mp3");
        a->onEnd([&] { ++ends; });
        EXPECT_TRUE(a->playing());
        runtime.clock.advanceBy(rt::SdlAudioDevice::kRetryMs);
    }
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(output->opens, 0);
    ASSERT_EQ(runtime.trace.lines(),
              (std::vector<std::string>{"no sound device: playing silently"}));
    EXPECT_EQ(runtime.trace.kind(0), rt::TraceKind::Note);
    EXPECT_TRUE(runtime.trace.shownLines().empty());
}

// The libraries under SDL print their own failures: ALSA writes eight lines
// for a machine without a card. Here it is asked for a device no machine has.
TEST(SdlAudioOutput, WritesNothingToTheTerminalWhenThereIsNoDevice) {
    struct Env {
        const char* name;
        std::string old;
        bool had;
    } env[] = {{"SDL_AUDIODRIVER", "", false}, {"AUDIODEV", "", false}};
    for (auto& e : env)
        if (const char* v = std::getenv(e.name)) e.old = v, e.had = true;
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "tadpole-no-such-device", 1);
    rt::SdlAudioOutput output;
    ::testing::internal::CaptureStderr();
    const bool opened = output.open([](unsigned char*, std::size_t) { return false; });
    const std::string written = ::testing::internal::GetCapturedStderr();
    for (auto& e : env)
        if (e.had)
            setenv(e.name, e.old.c_str(), 1);
        else
            unsetenv(e.name);
    if (opened || output.problem().find("ALSA") == std::string::npos)
        GTEST_SKIP() << "SDL has no ALSA driver here: " << output.problem();
    EXPECT_EQ(written, "");
}
