#include "runtime/audio/Audio.h"

#include <algorithm>
#include <string>

#include "runtime/core/ContentFile.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

namespace rt {

std::string unreadableSound(const ContentFile& probe) {
    if (probe.ok() && probe.size() <= ContentFile::kMaxReadBytes) return "";
    return "the file " + (probe.ok() ? std::string("is too large") : probe.problem());
}

void SoundChannel::stop() {
    // The system that started it: another runtime's channel ids mean other sounds.
    if (auto system = system_.lock()) {
        (*system)->stopChannel(*this, true);
        return;
    }
    playing_ = false;
    auto fn = std::move(onEnd_);  // may hold the last owner of this channel
    onEnd_ = nullptr;
}

Runtime& SoundSystem::owner() const { return owner_ ? *owner_ : runtime(); }

void SoundSystem::problem(const std::string& line) {
    if (said_.size() >= 4096) said_.clear();  // a day of hostile content stays bounded
    if (said_.insert(line).second) owner().trace.content(line);
}

void SoundSystem::write(std::string line) {
    keepRecentLines(log_);
    log_.push_back(line);
    if (sink_) sink_(log_.back());
}

SoundChannelPtr SoundSystem::play(const std::string& path, const std::string& base,
                                  std::uint64_t movie) {
    // Ended and stopped channels and those nobody holds any more are dropped.
    std::erase_if(active_, [](const std::weak_ptr<SoundChannel>& w) {
        auto c = w.lock();
        return !c || !c->playing_;
    });
    auto channel = std::make_shared<SoundChannel>();
    channel->system_ = self_;
    channel->id_ = nextId_++;
    channel->movie_ = movie;
    channel->path_ = base + path;

    Trace refused;
    const auto file = owner().content.resolve(channel->path_, refused);
    for (const auto& why : refused.lines()) problem(why);
    if (!file) return channel;
    const ContentFile probe(*file);
    if (const auto why = unreadableSound(probe); !why.empty()) {
        if (!probe.ok() && probe.problem() == "is missing")
            problem("sound not found: " + channel->path_);
        else
            problem("sound cannot be played: " + channel->path_ + ": " + why);
        return channel;
    }
    if (!device_) return channel;
    // The device holds the channel until it ends or is stopped, so a sound
    // nobody keeps a handle to still plays to its end.
    auto ended = [system = std::weak_ptr<SoundSystem*>(self_), channel] {
        const auto alive = system.lock();
        if (!alive || !channel->playing_) return;
        channel->playing_ = false;
        (*alive)->write("end " + channel->path_);
        auto fn = std::move(channel->onEnd_);
        channel->onEnd_ = nullptr;
        if (fn) fn();
    };
    if (!device_->start(channel->id_, *file, ended)) {
        problem("sound cannot be played: " + channel->path_ + ": " + kNoMp3Audio);
        return channel;
    }
    channel->playing_ = true;
    active_.push_back(channel);
    write("play " + channel->path_);
    return channel;
}

void SoundSystem::stopChannel(SoundChannel& c, bool logIt) {
    if (!c.playing_) return;
    c.playing_ = false;
    // Dropping the handler may release the last owner of the channel (a handler
    // that captured it), so nothing touches `c` afterwards.
    auto fn = std::move(c.onEnd_);
    c.onEnd_ = nullptr;
    const std::string path = c.path_;
    if (logIt) write("stop " + path);
    if (device_) device_->stop(c.id_);
}

std::vector<std::string> SoundSystem::playingByPath() const {
    std::vector<std::string> paths;
    for (const auto& w : active_)
        if (auto c = w.lock(); c && c->playing_ && c->movie_ == 0) paths.push_back(c->path_);
    return paths;
}

void SoundSystem::setVolume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    if (device_) device_->setVolume(volume_ / 100.0);
}

void SoundSystem::tick() {
    write("tick");
    if (device_) device_->tick();
}

void SoundSystem::stopAll() {
    write("stopall");
    std::vector<SoundChannelPtr> playing;
    for (const auto& w : active_)
        if (auto c = w.lock(); c && c->playing_) playing.push_back(std::move(c));
    active_.clear();
    for (const auto& c : playing) stopChannel(*c, false);
}

void SoundSystem::stopMovie(std::uint64_t movie) {
    if (movie == 0) return;  // sounds played by code belong to no movie
    std::vector<SoundChannelPtr> playing;
    for (const auto& w : active_)
        if (auto c = w.lock(); c && c->playing_ && c->movie_ == movie)
            playing.push_back(std::move(c));
    for (const auto& c : playing) stopChannel(*c, true);
}

}  // namespace rt
