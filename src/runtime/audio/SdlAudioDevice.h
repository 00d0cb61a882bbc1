#pragma once
#include <cstddef>
#include <memory>

#include "runtime/audio/Audio.h"

namespace rt {

class Clock;

// Sound through SDL. Every sound is decoded a piece at a time on the audio
// thread and mixed there into SDL_mixer's one music stream, which carries the
// mix of all playing sounds (SDL_mixer's own channels and music player are not
// used: they either decode a file whole or play one file at a time). Starting
// a sound only opens its file, so a long narration starts as fast as a click.
//
// Memory: a playing sound holds its decoder (about 60 KB). A
// sound whose decoded samples fit in kKeepDecodedBytes is kept decoded after
// its first play, in a cache of at most kCacheBytes (least recently played
// dropped first); longer sounds are decoded again on every play.
//
// Ends are found on the audio thread and reported on the main thread at the
// start of the next loop turn. When the output is lost, sounds play on
// silently and end after their real duration on the clock.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr std::size_t kKeepDecodedBytes = std::size_t{1} << 20;  // ~5.9 s
    static constexpr std::size_t kCacheBytes = std::size_t{8} << 20;

    explicit SdlAudioDevice(Clock& clock);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    // False when no output could be opened at all.
    bool ok() const { return ok_; }
    bool start(std::uint64_t channel, const std::filesystem::path& file,
               std::function<void()> ended) override;
    void stop(std::uint64_t channel) override;
    void deviceLost(Trace& trace) override;
    void setVolume(double share) override;
    void tick() override;
    // Bytes of decoded samples kept for replays.
    std::size_t cachedBytes() const;

  private:
    bool ok_ = false;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rt
