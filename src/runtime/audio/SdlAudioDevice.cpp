#include "runtime/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/core/Clock.h"

namespace rt {

namespace {

// The mixer reports finished channels on its own thread through a plain
// function; they wait here until the main thread drains them.
std::mutex gFinishedMutex;
std::vector<int>* gFinished = nullptr;

void onChannelFinished(int mixerChannel) {
    std::lock_guard lock(gFinishedMutex);
    if (gFinished) gFinished->push_back(mixerChannel);
}

}  // namespace

struct SdlAudioDevice::State {
    struct Playing {
        std::uint64_t channel;
        std::function<void()> ended;
    };
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // for the clock's hook
    std::vector<int> finished;                              // guarded by gFinishedMutex
    std::map<int, Playing> byMixer;
    std::map<std::uint64_t, int> byChannel;
    std::map<std::string, Mix_Chunk*> chunks;
    // Ends found while starting a sound, reported on the next turn.
    std::vector<std::function<void()>> lateEnds;

    void drain() {
        std::vector<int> done;
        {
            std::lock_guard lock(gFinishedMutex);
            done.swap(finished);
        }
        auto late = std::move(lateEnds);
        lateEnds.clear();
        for (auto& fn : late) fn();
        for (int mixer : done) {
            auto it = byMixer.find(mixer);
            // Unmapped: stopped by us. Playing: a newer sound took the channel.
            if (it == byMixer.end() || Mix_Playing(mixer)) continue;
            auto ended = std::move(it->second.ended);
            byChannel.erase(it->second.channel);
            byMixer.erase(it);
            if (ended) ended();
        }
    }
};

SdlAudioDevice::SdlAudioDevice(Clock& clock) : state_(std::make_unique<State>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    {
        std::lock_guard lock(gFinishedMutex);
        gFinished = &state_->finished;
    }
    Mix_ChannelFinished(onChannelFinished);
    std::weak_ptr<int> alive = state_->alive;
    State* state = state_.get();
    clock.addTurnHook([alive, state] {
        if (alive.lock()) state->drain();
    });
    ok_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!ok_) return;
    Mix_ChannelFinished(nullptr);
    {
        std::lock_guard lock(gFinishedMutex);
        if (gFinished == &state_->finished) gFinished = nullptr;
    }
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : state_->chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::start(std::uint64_t channel, const std::filesystem::path& file,
                           std::function<void()> ended) {
    if (!ok_) return false;
    stop(channel);
    Mix_Chunk*& chunk = state_->chunks[file.string()];
    if (!chunk) chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        state_->chunks.erase(file.string());
        return false;
    }
    const int mixer = Mix_PlayChannel(-1, chunk, 0);
    if (mixer < 0) return false;
    // The channel was free, so whatever was mapped to it has finished and
    // its end is still waiting in the queue.
    if (auto old = state_->byMixer.find(mixer); old != state_->byMixer.end()) {
        state_->lateEnds.push_back(std::move(old->second.ended));
        state_->byChannel.erase(old->second.channel);
        state_->byMixer.erase(old);
    }
    state_->byMixer[mixer] = State::Playing{channel, std::move(ended)};
    state_->byChannel[channel] = mixer;
    return true;
}

void SdlAudioDevice::stop(std::uint64_t channel) {
    auto it = state_->byChannel.find(channel);
    if (it == state_->byChannel.end()) return;
    const int mixer = it->second;
    state_->byChannel.erase(it);
    // Unmapped before the halt, so the finish the halt reports is ignored.
    auto node = state_->byMixer.extract(mixer);
    Mix_HaltChannel(mixer);
}

}  // namespace rt
