#pragma once
#include <cstddef>
#include <memory>

#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioOutput.h"

namespace rt {

class Clock;

// The window host's sound. Every sound is decoded a piece at a time on the
// output's thread and mixed there into one stream (SDL's audio device unless
// another output is given). Starting a sound only opens its file, so a long
// narration starts as fast as a click.
//
// Memory: a playing sound holds its decoder (about 60 KB). A sound whose
// decoded samples fit in kKeepDecodedBytes is kept decoded after its first
// play, in a cache of at most kCacheBytes (least recently played dropped
// first); longer sounds are decoded again on every play.
//
// The output is open only while there is sound: kLetGoMs after the last
// sound ended or was stopped it is closed, so that a still screen wakes the
// machine for nothing, and the next sound opens it again, that sound in its
// first buffer.
//
// Without an output (none could be opened, or it was lost while open) sounds
// play on silently and end after their real duration on the clock; a sound
// started kRetryMs or more after the last attempt tries to open one again, so
// a headset plugged back in plays the next sound. Ends are found on the
// output's thread and reported on the main thread at the start of the next
// loop turn.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr std::size_t kKeepDecodedBytes = std::size_t{1} << 20;  // ~5.9 s
    static constexpr std::size_t kCacheBytes = std::size_t{8} << 20;
    static constexpr double kLetGoMs = 3000;
    static constexpr double kRetryMs = 2000;

    // Through SDL's audio device.
    SdlAudioDevice(Clock& clock, Trace& trace);
    SdlAudioDevice(Clock& clock, Trace& trace, std::unique_ptr<AudioOutput> output);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool start(std::uint64_t channel, const std::filesystem::path& file,
               std::function<void()> ended) override;
    void stop(std::uint64_t channel) override;
    void deviceLost() override;
    void setVolume(double share) override;
    void tick() override;
    // The output is open (its thread pulls sound).
    bool outputOpen() const;
    // Bytes of decoded samples kept for replays.
    std::size_t cachedBytes() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt
