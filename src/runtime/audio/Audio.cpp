#include "runtime/audio/Audio.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/core/ContentFile.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

namespace rt {

// ---- mp3 duration --------------------------------------------------------

namespace {

struct FrameHeader {
    int length = 0;  // bytes, header included
    int samples = 0;
    int sampleRate = 0;
    int sideInfo = 0;  // bytes of side information after the header
};

// A Layer III frame header at data[0..3], or nothing.
std::optional<FrameHeader> parseHeader(const unsigned char* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return {};
    const int version = (p[1] >> 3) & 3;  // 0: MPEG-2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    const int layer = (p[1] >> 1) & 3;    // 1: Layer III
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return {};
    static constexpr std::array<int, 15> kBitrateV1 = {0,   32,  40,  48,  56,  64,  80, 96,
                                                       112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> kBitrateV2 = {0,  8,  16, 24,  32,  40,  48, 56,
                                                       64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<int, 3> kRateV1 = {44100, 48000, 32000};
    const bool v1 = version == 3;
    const int bitrate = (v1 ? kBitrateV1 : kBitrateV2)[bitrateIndex] * 1000;
    int rate = kRateV1[rateIndex];
    if (version == 2) rate /= 2;
    if (version == 0) rate /= 4;
    const int padding = (p[2] >> 1) & 1;
    const bool mono = (p[3] >> 6) == 3;
    FrameHeader h;
    h.sampleRate = rate;
    h.samples = v1 ? 1152 : 576;
    h.length = (v1 ? 144 : 72) * bitrate / rate + padding;
    h.sideInfo = v1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return h;
}

std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The frame count a Xing/Info or VBRI header in the first frame states.
std::optional<std::uint32_t> vbrFrameCount(const std::vector<unsigned char>& d, std::size_t at,
                                           const FrameHeader& h) {
    const std::size_t xing = at + 4 + h.sideInfo;
    if (xing + 12 <= d.size() && (std::equal(d.begin() + xing, d.begin() + xing + 4, "Xing") ||
                                  std::equal(d.begin() + xing, d.begin() + xing + 4, "Info"))) {
        if (bigEndian32(&d[xing + 4]) & 1) return bigEndian32(&d[xing + 8]);
        return {};
    }
    const std::size_t vbri = at + 36;
    if (vbri + 18 <= d.size() && std::equal(d.begin() + vbri, d.begin() + vbri + 4, "VBRI"))
        return bigEndian32(&d[vbri + 14]);
    return {};
}

}  // namespace

std::optional<double> mp3DurationMs(const std::filesystem::path& file) {
    std::string bytes, problem;
    if (!ContentFile::read(file, bytes, problem)) return {};
    const std::vector<unsigned char> d(bytes.begin(), bytes.end());
    std::size_t pos = 0;
    // ID3v2 tag: "ID3", version, flags, a 28-bit size in 7-bit bytes, maybe a footer.
    if (d.size() >= 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3') {
        const std::size_t size = (std::size_t{d[6]} & 0x7F) << 21 |
                                 (std::size_t{d[7]} & 0x7F) << 14 |
                                 (std::size_t{d[8]} & 0x7F) << 7 | (d[9] & 0x7F);
        pos = 10 + size + ((d[5] & 0x10) ? 10 : 0);
    }
    auto headerAt = [&](std::size_t at) -> std::optional<FrameHeader> {
        if (at + 4 > d.size()) return {};
        return parseHeader(&d[at]);
    };
    // The first frame: a header followed by another one (or the end of the
    // file), so that stray bytes that look like a sync word are skipped.
    std::optional<FrameHeader> first;
    for (; pos + 4 <= d.size(); ++pos) {
        first = headerAt(pos);
        if (!first) continue;
        const std::size_t next = pos + first->length;
        if (next <= d.size() && (next + 4 > d.size() || headerAt(next))) break;
        first.reset();
    }
    if (!first) return {};
    if (auto frames = vbrFrameCount(d, pos, *first))
        return *frames * 1000.0 * first->samples / first->sampleRate;

    double ms = 0;
    int frames = 0;
    while (pos + 4 <= d.size()) {
        auto h = headerAt(pos);
        if (!h) {  // junk between frames or a trailing tag: look for the next sync
            ++pos;
            continue;
        }
        if (pos + h->length > d.size()) break;  // a cut-off last frame
        ms += 1000.0 * h->samples / h->sampleRate;
        ++frames;
        pos += h->length;
    }
    if (frames == 0) return {};
    return ms;
}

// ---- sound system --------------------------------------------------------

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
    if (const ContentFile probe(*file); !probe.ok() || probe.size() > ContentFile::kMaxReadBytes) {
        if (!probe.ok() && probe.problem() == "is missing")
            problem("sound not found: " + channel->path_);
        else
            problem("sound cannot be played: " + channel->path_ + ": the file " +
                    (probe.ok() ? "is too large" : probe.problem()));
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
        problem("sound cannot be played: " + channel->path_ +
                ": no mp3 audio can be decoded from the file");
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
