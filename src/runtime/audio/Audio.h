#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rt {

struct Runtime;
class SoundSystem;
class Trace;

// What plays sound files. The window host mixes them into SDL's audio device;
// the headless host has a null device that ends each sound after its real
// duration on the virtual clock.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts a file on a channel; false when it cannot be played. When it ends by
    // itself the device calls `ended` (on the main thread, from a loop turn).
    virtual bool start(std::uint64_t channel, const std::filesystem::path& file,
                       std::function<void()> ended) = 0;
    virtual void stop(std::uint64_t channel) = 0;
    // The output went away while open (a headset pulled out): play on
    // silently, every sound still ending after its real duration, and say so
    // once in the trace.
    virtual void deviceLost() {}
    // Every sound at this share of its loudness, 0 (silence) .. 1.
    virtual void setVolume(double /*share*/) {}
    // A short soft tick the device makes itself (the access highlight moving).
    virtual void tick() {}
};

// Duration of an mp3 file in milliseconds, from its frame headers
// (scanMp3DurationMs). Each file is scanned once, and again once it changes.
std::optional<double> mp3DurationMs(const std::filesystem::path& file);

class ContentFile;
// Why a sound file found on disk cannot be started, as the player words it
// after "sound cannot be played: PATH: " ("" when it can be read; a missing
// file is the caller's to word).
std::string unreadableSound(const ContentFile& probe);
// What the player says after the same words when no decoder takes the file.
inline constexpr const char* kNoMp3Audio = "no mp3 audio can be decoded from the file";

class SoundChannel {
  public:
    bool playing() const { return playing_; }
    const std::string& path() const { return path_; }
    // Stopping a channel that ended or was stopped does nothing. Never reports an end.
    void stop();
    // Runs once when the sound plays to its end by itself.
    void onEnd(std::function<void()> fn) { onEnd_ = std::move(fn); }

  private:
    friend class SoundSystem;
    // The system that played it (channel ids are its own), empty once it has gone.
    std::weak_ptr<SoundSystem*> system_;
    std::uint64_t id_ = 0;
    std::uint64_t movie_ = 0;
    std::string path_;
    bool playing_ = false;
    std::function<void()> onEnd_;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

// Plays content sounds by path and keeps the sound log: "play PATH",
// "stop PATH", "end PATH", "stopall".
class SoundSystem {
  public:
    SoundSystem() = default;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    void setDevice(AudioDevice* device) {
        device_ = device;
        if (device_) device_->setVolume(volume_ / 100.0);
    }
    AudioDevice* device() const { return device_; }
    // Where paths resolve and traces go (the current runtime until set).
    void setRuntime(Runtime* owner) { owner_ = owner; }
    // `path` is content-relative (resolved from `base`, a content folder). A
    // sound that cannot be played gives a channel that is not playing and never ends.
    SoundChannelPtr play(const std::string& path, const std::string& base = "",
                         std::uint64_t movie = 0);
    void stopAll();
    // Every sound, the tick too, at `percent` (0 .. 100) of its loudness.
    void setVolume(int percent);
    // The tick of the access highlight moving on: made by the device, logged "tick".
    void tick();
    void stopMovie(std::uint64_t movie);
    // The sounds playing now that no movie carries (those code started by path).
    std::vector<std::string> playingByPath() const;
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    void setLogSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

  private:
    friend class SoundChannel;
    void stopChannel(SoundChannel& c, bool logIt);
    void write(std::string line);
    Runtime& owner() const;
    // A sound that cannot be played is said once, not at every click that asks for it.
    void problem(const std::string& line);

    // Channels and pending ends hold this weakly: they may outlive the system.
    std::shared_ptr<SoundSystem*> self_ = std::make_shared<SoundSystem*>(this);
    Runtime* owner_ = nullptr;
    AudioDevice* device_ = nullptr;
    int volume_ = 100;
    std::uint64_t nextId_ = 1;
    std::vector<std::weak_ptr<SoundChannel>> active_;
    std::vector<std::string> log_;
    std::function<void(const std::string&)> sink_;
    std::set<std::string> said_;
};

}  // namespace rt
