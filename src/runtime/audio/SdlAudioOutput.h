#pragma once
#include <cstdint>
#include <string>

#include "runtime/audio/AudioOutput.h"

namespace rt {

// SDL's audio device. SDL's audio subsystem runs only while the output is
// open: closed, no thread of SDL's wakes for sound (its ALSA driver would look
// for new devices ten times a second). The sound libraries below SDL are kept
// from writing to the terminal: a machine without sound is not news.
class SdlAudioOutput final : public AudioOutput {
  public:
    static constexpr int kBufferFrames = 2048;  // 46 ms at 44.1 kHz

    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool open(Fill fill) override;
    void close() override;
    bool lost() const override;
    std::string problem() const override { return problem_; }

  private:
    static void pull(void* self, std::uint8_t* stream, int len);

    Fill fill_;
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 when closed
    std::string problem_;
};

}  // namespace rt
