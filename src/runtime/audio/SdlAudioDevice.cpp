#include "runtime/audio/SdlAudioDevice.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "runtime/audio/Mp3Decoder.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SdlAudioOutput.h"
#include "runtime/audio/SoundCache.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

constexpr std::size_t kMp3FrameSamples = 1152;

// One playing sound. The main thread makes it and hands it to the output's
// thread, which reads it until it ends and hands it back.
struct Voice {
    // Main thread only.
    std::uint64_t channel = 0;
    std::filesystem::path file;
    double startedAt = 0;
    std::function<void()> ended;

    // The output's thread while playing. Either the samples kept from an earlier play
    // or a decoder, which records what it decodes while that fits `record`.
    PcmPtr samples;
    std::size_t at = 0;
    std::unique_ptr<Mp3Decoder> decoder;
    std::shared_ptr<Pcm> record;
    bool recordFits = false;

    // Fills `out` with up to `bytes` of sound; fewer means the sound ended.
    std::size_t fill(unsigned char* out, std::size_t bytes) {
        if (samples) {
            const std::size_t left = (samples->size() - at) * sizeof(std::int16_t);
            const std::size_t n = std::min(left, bytes);
            std::memcpy(out, samples->data() + at, n);
            at += n / sizeof(std::int16_t);
            return n;
        }
        const std::size_t n = decoder->read(out, bytes);
        if (recordFits) {
            const std::size_t count = n / sizeof(std::int16_t);
            // Never grow on this thread: a sound longer than its estimate is
            // simply not kept.
            recordFits = record->size() + count <= record->capacity();
            if (recordFits) {
                const auto* p = reinterpret_cast<const std::int16_t*>(out);
                record->insert(record->end(), p, p + count);
            }
        }
        return n;
    }
};

using VoicePtr = std::unique_ptr<Voice>;

// A soft tick: 25 ms of a 1.8 kHz tone dying away fast, quiet and in both ears.
// Loudness is counted in steps up to this, the full level.
constexpr int kFullVolume = 128;

PcmPtr makeTick() {
    constexpr int frames = Mp3Decoder::kRate / 40;
    auto pcm = std::make_shared<Pcm>();
    pcm->reserve(static_cast<std::size_t>(frames) * Mp3Decoder::kChannels);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Mp3Decoder::kRate;
        const double v = 0.18 * std::exp(-t * 220) * std::sin(2 * M_PI * 1800 * t);
        for (int c = 0; c < Mp3Decoder::kChannels; ++c)
            pcm->push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
    }
    return pcm;
}

}  // namespace

struct SdlAudioDevice::State {
    State(Clock& c, Trace& t, std::unique_ptr<AudioOutput> o)
        : clock(c), trace(t), output(std::move(o)), silent(c) {}

    Clock& clock;
    Trace& trace;
    std::unique_ptr<AudioOutput> output;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // for the clock's hook and timers
    bool open = false;
    TimerToken letGo;             // closes the output after a silence
    double failedAt = -kRetryMs;  // the last attempt to open that failed
    bool saidSilent = false;      // since the output last opened
    SoundCache cache{kCacheBytes};
    NullAudioDevice silent;  // times the sounds played without an output

    std::mutex mutex;  // guards playing and finished
    std::vector<VoicePtr> playing;
    std::vector<VoicePtr> finished;
    std::vector<unsigned char> scratch;  // the output's thread only
    std::atomic<int> volume{kFullVolume};
    PcmPtr tick = makeTick();

    // The output's thread: the stream arrives silent; every playing sound is
    // added in. True when a sound has ended.
    bool mix(unsigned char* stream, std::size_t len) {
        const std::size_t bytes = len - len % Mp3Decoder::kFrameBytes;
        const int loudness = volume.load();
        bool ended = false;
        std::lock_guard lock(mutex);
        if (scratch.size() < bytes) scratch.resize(bytes);
        for (auto it = playing.begin(); it != playing.end();) {
            const std::size_t got = (*it)->fill(scratch.data(), bytes);
            if (got > 0 && loudness > 0) mixInto(stream, got, loudness);
            if (got < bytes) {
                finished.push_back(std::move(*it));
                it = playing.erase(it);
                ended = true;
            } else {
                ++it;
            }
        }
        return ended;
    }

    // Adds `bytes` of scratch, at `loudness` of kFullVolume, into the
    // stream, clipping at full scale.
    void mixInto(unsigned char* stream, std::size_t bytes, int loudness) {
        const std::size_t n = bytes / sizeof(std::int16_t);
        for (std::size_t i = 0; i < n; ++i) {
            std::int16_t a, b;
            std::memcpy(&a, stream + i * sizeof a, sizeof a);
            std::memcpy(&b, scratch.data() + i * sizeof b, sizeof b);
            const int scaled = loudness >= kFullVolume ? b : b * loudness / kFullVolume;
            const auto sum = static_cast<std::int16_t>(std::clamp(a + scaled, -32768, 32767));
            std::memcpy(stream + i * sizeof sum, &sum, sizeof sum);
        }
    }

    bool quiet() {
        std::lock_guard lock(mutex);
        return playing.empty() && finished.empty();
    }

    VoicePtr takeFinished() {
        std::lock_guard lock(mutex);
        if (finished.empty()) return nullptr;
        VoicePtr v = std::move(finished.front());
        finished.erase(finished.begin());
        return v;
    }

    // Main thread, at the start of a turn. One at a time, so that an end
    // handler stopping another finished sound keeps that one from reporting.
    void drain() {
        bool any = false;
        while (VoicePtr v = takeFinished()) {
            any = true;
            if (v->decoder && v->recordFits && !v->record->empty())
                cache.keep(v->file.string(), std::move(v->record));
            auto ended = std::move(v->ended);
            v.reset();  // the decoder goes here, off the output's thread
            if (ended) ended();
        }
        if (any) countSilence();
    }

    VoicePtr take(std::uint64_t channel) {
        std::lock_guard lock(mutex);
        for (auto* list : {&playing, &finished}) {
            auto it = std::find_if(list->begin(), list->end(),
                                   [&](const VoicePtr& v) { return v->channel == channel; });
            if (it == list->end()) continue;
            VoicePtr v = std::move(*it);
            list->erase(it);
            return v;
        }
        return nullptr;
    }

    // Nothing plays now: the output is closed once that has lasted kLetGoMs.
    void countSilence() {
        if (!open || !quiet()) return;
        clock.clearTimeout(letGo);
        std::weak_ptr<int> live = alive;
        letGo = clock.setTimeout(kLetGoMs, [this, live] {
            if (!live.lock()) return;
            letGo = {};
            if (quiet()) closeOutput();
        });
    }

    // Opens the output for a voice already waiting in `playing`, so that the
    // first buffer carries it. False (and said once) when there is none.
    bool openOutput() {
        if (clock.now() - failedAt < kRetryMs) return false;
        if (output->open(
                [this](unsigned char* stream, std::size_t bytes) { return mix(stream, bytes); })) {
            open = true;
            saidSilent = false;
            return true;
        }
        failedAt = clock.now();
        if (!saidSilent) trace.note("no sound device: playing silently");
        saidSilent = true;
        return false;
    }

    void closeOutput() {
        if (!open) return;
        clock.clearTimeout(letGo);
        letGo = {};
        output->close();  // never under the lock: the output's thread may wait for it
        open = false;
    }

    // How long a voice has left to play, from its file.
    double msLeft(const Voice& v) const {
        double ms = 0;
        if (v.samples) {
            ms = 1000.0 * static_cast<double>(v.samples->size()) / Mp3Decoder::kChannels /
                 Mp3Decoder::kRate;
        } else {
            ms = mp3DurationMs(v.file).value_or(
                1000.0 * static_cast<double>(v.decoder->estimatedFrames()) / Mp3Decoder::kRate);
        }
        return std::max(0.0, ms - (clock.now() - v.startedAt));
    }
};

SdlAudioDevice::SdlAudioDevice(Clock& clock, Trace& trace)
    : SdlAudioDevice(clock, trace, std::make_unique<SdlAudioOutput>()) {}

SdlAudioDevice::SdlAudioDevice(Clock& clock, Trace& trace, std::unique_ptr<AudioOutput> output)
    : state_(std::make_unique<State>(clock, trace, std::move(output))) {
    std::weak_ptr<int> alive = state_->alive;
    State* state = state_.get();
    clock.addTurnHook([alive, state] {
        if (alive.lock()) state->drain();
    });
}

SdlAudioDevice::~SdlAudioDevice() { state_->closeOutput(); }

bool SdlAudioDevice::start(std::uint64_t channel, const std::filesystem::path& file,
                           std::function<void()> ended) {
    stop(channel);
    State& s = *state_;
    auto v = std::make_unique<Voice>();
    v->channel = channel;
    v->file = file;
    v->startedAt = s.clock.now();
    v->samples = s.cache.find(file.string());
    if (!v->samples) {
        // The decoder takes stray bytes that look like a frame header for
        // sound and plays noise or nothing; two frames in a row make an mp3.
        if (!mp3DurationMs(file)) return false;
        v->decoder = Mp3Decoder::open(file);
        if (!v->decoder) return false;
        const std::size_t estimate = v->decoder->estimatedFrames() * Mp3Decoder::kFrameBytes;
        if (estimate > 0 && estimate <= kKeepDecodedBytes) {
            // Room for an estimate a frame or two short.
            const std::size_t room = estimate / 8 + 2 * kMp3FrameSamples * Mp3Decoder::kFrameBytes;
            v->record = std::make_shared<Pcm>();
            v->record->reserve(std::min(estimate + room, kKeepDecodedBytes) / sizeof(std::int16_t));
            v->recordFits = true;
        }
    }
    s.clock.clearTimeout(s.letGo);
    s.letGo = {};
    v->ended = std::move(ended);
    {
        std::lock_guard lock(s.mutex);
        s.playing.push_back(std::move(v));
    }
    if (s.open || s.openOutput()) return true;
    // No output: the sound plays on silently for as long as it lasts.
    VoicePtr waiting = s.take(channel);
    return s.silent.start(channel, file, std::move(waiting->ended));
}

void SdlAudioDevice::stop(std::uint64_t channel) {
    state_->silent.stop(channel);
    VoicePtr gone = state_->take(channel);  // released outside the lock
    if (gone) state_->countSilence();
}

void SdlAudioDevice::deviceLost() {
    State& s = *state_;
    if (!s.open || !s.output->lost()) return;  // another device, or one closed since
    s.closeOutput();
    s.trace.note("the sound device was lost, playing on silently");
    s.saidSilent = true;
    // Ends already found are reported by the next turn's drain; the rest end
    // when they would have, had the sound gone on.
    std::vector<VoicePtr> playing;
    {
        std::lock_guard lock(s.mutex);
        playing = std::move(s.playing);
        s.playing.clear();
    }
    for (VoicePtr& v : playing) s.silent.startFor(v->channel, s.msLeft(*v), std::move(v->ended));
}

void SdlAudioDevice::setVolume(double share) {
    state_->volume = static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kFullVolume));
}

void SdlAudioDevice::tick() {
    State& s = *state_;
    // Channel 0 is never a content sound's; nobody waits for the tick's end.
    auto v = std::make_unique<Voice>();
    v->samples = s.tick;
    v->startedAt = s.clock.now();
    s.clock.clearTimeout(s.letGo);
    s.letGo = {};
    {
        std::lock_guard lock(s.mutex);
        s.playing.push_back(std::move(v));
    }
    if (!s.open && !s.openOutput()) s.take(0);
}

bool SdlAudioDevice::outputOpen() const { return state_->open; }

std::size_t SdlAudioDevice::cachedBytes() const { return state_->cache.bytes(); }

}  // namespace rt
