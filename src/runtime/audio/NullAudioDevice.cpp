#include "runtime/audio/NullAudioDevice.h"

#include "runtime/core/Clock.h"

namespace rt {

bool NullAudioDevice::start(std::uint64_t channel, const std::filesystem::path& file,
                            std::function<void()> ended) {
    // A file with no mp3 frame cannot be played, as on a real device; the
    // headless host must say so as the window host does.
    const auto ms = mp3DurationMs(file);
    if (!ms) return false;
    startFor(channel, *ms, std::move(ended));
    return true;
}

void NullAudioDevice::startFor(std::uint64_t channel, double ms, std::function<void()> ended) {
    stop(channel);
    std::weak_ptr<int> alive = alive_;
    const TimerToken token =
        clock_.setTimeout(ms, [this, alive, channel, ended = std::move(ended)] {
            if (!alive.lock()) return;
            timers_.erase(channel);
            auto fn = ended;  // the timer may be dropped while the handler runs
            fn();
        });
    timers_[channel] = token.id;
}

void NullAudioDevice::stop(std::uint64_t channel) {
    auto it = timers_.find(channel);
    if (it == timers_.end()) return;
    const TimerToken token{it->second};
    timers_.erase(it);
    clock_.clearTimeout(token);
}

}  // namespace rt
