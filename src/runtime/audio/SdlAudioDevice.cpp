#include "runtime/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "runtime/audio/Mp3Decoder.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SoundCache.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

constexpr int kBufferFrames = 2048;
constexpr std::size_t kMp3FrameSamples = 1152;

// One playing sound. The main thread makes it and hands it to the audio
// thread, which reads it until it ends and hands it back.
struct Voice {
    // Main thread only.
    std::uint64_t channel = 0;
    std::filesystem::path file;
    double startedAt = 0;
    std::function<void()> ended;

    // Audio thread while playing. Either the samples kept from an earlier play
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
    explicit State(Clock& c) : clock(c) {}

    Clock& clock;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // for the clock's hook
    bool sdlStarted = false;
    bool open = false;
    SoundCache cache{kCacheBytes};
    std::unique_ptr<NullAudioDevice> silent;  // once the output is lost

    std::mutex mutex;  // guards playing and finished
    std::vector<VoicePtr> playing;
    std::vector<VoicePtr> finished;
    std::vector<unsigned char> scratch;  // audio thread only
    std::atomic<int> volume{SDL_MIX_MAXVOLUME};
    PcmPtr tick = makeTick();

    static void mixHook(void* self, Uint8* stream, int len) {
        static_cast<State*>(self)->mix(stream, static_cast<std::size_t>(len));
    }

    // Audio thread: the stream arrives silent; every playing sound is added in.
    void mix(Uint8* stream, std::size_t len) {
        if (mixInto(stream, len)) {
            // The main loop may sleep until input: an event wakes it to report the end.
            SDL_Event wake{};
            wake.type = SDL_USEREVENT;
            SDL_PushEvent(&wake);
        }
    }

    // True when a sound has ended.
    bool mixInto(Uint8* stream, std::size_t len) {
        const std::size_t bytes = len - len % Mp3Decoder::kFrameBytes;
        const int loudness = volume.load();
        bool ended = false;
        std::lock_guard lock(mutex);
        if (scratch.size() < bytes) scratch.resize(bytes);
        for (auto it = playing.begin(); it != playing.end();) {
            const std::size_t got = (*it)->fill(scratch.data(), bytes);
            if (got > 0 && loudness > 0)
                SDL_MixAudioFormat(stream, scratch.data(), AUDIO_S16SYS, static_cast<Uint32>(got),
                                   loudness);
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
        while (VoicePtr v = takeFinished()) {
            if (v->decoder && v->recordFits && !v->record->empty())
                cache.keep(v->file.string(), std::move(v->record));
            auto ended = std::move(v->ended);
            v.reset();  // the decoder goes here, off the audio thread
            if (ended) ended();
        }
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

    void close() {
        if (open) {
            Mix_HookMusic(nullptr, nullptr);
            Mix_CloseAudio();  // the audio thread has stopped when this returns
            open = false;
        }
    }
};

SdlAudioDevice::SdlAudioDevice(Clock& clock) : state_(std::make_unique<State>(clock)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    state_->sdlStarted = true;
    // No format changes allowed: SDL converts for the hardware, so the mix is
    // always in the decoder's format.
    if (Mix_OpenAudioDevice(Mp3Decoder::kRate, AUDIO_S16SYS, Mp3Decoder::kChannels, kBufferFrames,
                            nullptr, 0) != 0)
        return;
    state_->open = true;
    Mix_HookMusic(&State::mixHook, state_.get());
    std::weak_ptr<int> alive = state_->alive;
    State* state = state_.get();
    clock.addTurnHook([alive, state] {
        if (alive.lock()) state->drain();
    });
    ok_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    state_->close();
    if (state_->sdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::start(std::uint64_t channel, const std::filesystem::path& file,
                           std::function<void()> ended) {
    if (!ok_) return false;
    stop(channel);
    if (state_->silent) return state_->silent->start(channel, file, std::move(ended));
    auto v = std::make_unique<Voice>();
    v->channel = channel;
    v->file = file;
    v->startedAt = state_->clock.now();
    v->ended = std::move(ended);
    v->samples = state_->cache.find(file.string());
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
    std::lock_guard lock(state_->mutex);
    state_->playing.push_back(std::move(v));
    return true;
}

void SdlAudioDevice::stop(std::uint64_t channel) {
    if (state_->silent) state_->silent->stop(channel);
    VoicePtr gone = state_->take(channel);  // released outside the lock
}

void SdlAudioDevice::deviceLost(Trace& trace) {
    if (!state_->open) return;
    state_->close();
    trace.fault("the sound device was lost, playing on silently");
    state_->silent = std::make_unique<NullAudioDevice>(state_->clock);
    // Ends already found are reported by the next turn's drain; the rest end
    // when they would have, had the sound gone on.
    std::vector<VoicePtr> playing = std::move(state_->playing);
    state_->playing.clear();
    const double now = state_->clock.now();
    for (VoicePtr& v : playing) {
        double ms = 0;
        if (v->samples) {
            ms = 1000.0 * static_cast<double>(v->samples->size()) / Mp3Decoder::kChannels /
                 Mp3Decoder::kRate;
        } else {
            ms = mp3DurationMs(v->file).value_or(
                1000.0 * static_cast<double>(v->decoder->estimatedFrames()) / Mp3Decoder::kRate);
        }
        state_->silent->startFor(v->channel, std::max(0.0, ms - (now - v->startedAt)),
                                 std::move(v->ended));
    }
}

void SdlAudioDevice::setVolume(double share) {
    state_->volume = static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * SDL_MIX_MAXVOLUME));
}

void SdlAudioDevice::tick() {
    if (!ok_ || state_->silent) return;
    // Channel 0 is never a content sound's; nobody waits for the tick's end.
    auto v = std::make_unique<Voice>();
    v->samples = state_->tick;
    std::lock_guard lock(state_->mutex);
    state_->playing.push_back(std::move(v));
}

std::size_t SdlAudioDevice::cachedBytes() const { return state_->cache.bytes(); }

}  // namespace rt
