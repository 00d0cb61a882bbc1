#include "runtime/audio/NullAudioDevice.h"

#include "runtime/core/Clock.h"

namespace rt {

bool NullAudioDevice::start(std::uint64_t channel, const std::filesystem::path& file,
                            std::function<void()> ended) {
    stop(channel);
    // A file whose length cannot be read ends at once, yet still on a later
    // turn, as every end does.
    const double ms = mp3DurationMs(file).value_or(0);
    const TimerToken token = clock_.setTimeout(ms, [this, channel, ended = std::move(ended)] {
        timers_.erase(channel);
        auto fn = ended;  // the timer may be dropped while the handler runs
        fn();
    });
    timers_[channel] = token.id;
    return true;
}

void NullAudioDevice::stop(std::uint64_t channel) {
    auto it = timers_.find(channel);
    if (it == timers_.end()) return;
    const TimerToken token{it->second};
    timers_.erase(it);
    clock_.clearTimeout(token);
}

}  // namespace rt
