#pragma once
#include <map>

#include "runtime/audio/Audio.h"

namespace rt {

class Clock;

// Plays nothing; ends each sound after its real duration on the clock.
class NullAudioDevice : public AudioDevice {
  public:
    explicit NullAudioDevice(Clock& clock) : clock_(clock) {}
    bool start(std::uint64_t channel, const std::filesystem::path& file,
               std::function<void()> ended) override;
    void stop(std::uint64_t channel) override;

  private:
    Clock& clock_;
    std::map<std::uint64_t, std::uint64_t> timers_;  // channel -> timer id
};

}  // namespace rt
