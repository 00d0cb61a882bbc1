#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/audio/Audio.h"

namespace rt {

class Clock;

// SDL_mixer playback. Ends are reported by the mixer's thread and handed to
// the main thread at the start of the next loop turn.
class SdlAudioDevice : public AudioDevice {
  public:
    explicit SdlAudioDevice(Clock& clock);
    ~SdlAudioDevice() override;
    bool ok() const { return ok_; }
    bool start(std::uint64_t channel, const std::filesystem::path& file,
               std::function<void()> ended) override;
    void stop(std::uint64_t channel) override;

  private:
    bool ok_ = false;
    // private state lives in the .cpp
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt
