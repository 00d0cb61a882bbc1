#pragma once
#include <map>
#include <memory>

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
    // Ends the sound on `channel` after `ms`, whatever it is.
    void startFor(std::uint64_t channel, double ms, std::function<void()> ended);

  private:
    Clock& clock_;
    std::map<std::uint64_t, std::uint64_t> timers_;  // channel -> timer id
    // Timers left on the clock by a device that has gone do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace rt
