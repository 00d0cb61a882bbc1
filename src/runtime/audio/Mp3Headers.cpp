#include "runtime/audio/Mp3Headers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "runtime/audio/Audio.h"
#include "runtime/core/ContentFile.h"

namespace rt {

namespace {

struct FrameHeader {
    int length = 0;  // bytes, header included
    int samples = 0;
    int sampleRate = 0;
    int sideInfo = 0;  // bytes of side information after the header
};

// A Layer III frame header at p[0..3], or nothing.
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

// Enough of the first frame for a Xing/Info or VBRI header.
constexpr std::size_t kFirstFrameBytes = 64;

// The frame count a Xing/Info or VBRI header in the first frame states;
// `d` holds `n` bytes from the frame's header on.
std::optional<std::uint32_t> vbrFrameCount(const unsigned char* d, std::size_t n,
                                           const FrameHeader& h) {
    const std::size_t xing = 4 + static_cast<std::size_t>(h.sideInfo);
    if (xing + 12 <= n &&
        (std::memcmp(d + xing, "Xing", 4) == 0 || std::memcmp(d + xing, "Info", 4) == 0)) {
        if (bigEndian32(d + xing + 4) & 1) return bigEndian32(d + xing + 8);
        return {};
    }
    const std::size_t vbri = 36;
    if (vbri + 18 <= n && std::memcmp(d + vbri, "VBRI", 4) == 0) return bigEndian32(d + vbri + 14);
    return {};
}

// The bytes as the scan asks for them: a window of a few kilobytes while it
// searches byte by byte, single headers read on their own while it walks
// from frame to frame.
class Source {
  public:
    static constexpr std::size_t kWindow = 4096;

    Source(std::uint64_t size, const ReadAt& read) : size_(size), read_(read) {}
    std::uint64_t size() const { return size_; }

    // Copies up to `n` bytes at `pos` (fewer at the end); returns how many.
    std::size_t get(std::uint64_t pos, unsigned char* out, std::size_t n) {
        if (pos >= size_) return 0;
        n = static_cast<std::size_t>(std::min<std::uint64_t>(n, size_ - pos));
        if (pos >= start_ && pos + n <= start_ + window_.size()) {
            std::memcpy(out, window_.data() + (pos - start_), n);
            return n;
        }
        return read_(pos, out, n);
    }

    // The header at `pos`; `searching` keeps a window over the bytes around it.
    std::optional<FrameHeader> headerAt(std::uint64_t pos, bool searching) {
        if (pos + 4 > size_) return {};
        if (searching && !(pos >= start_ && pos + 4 <= start_ + window_.size())) fill(pos);
        unsigned char h[4];
        if (get(pos, h, 4) != 4) return {};
        return parseHeader(h);
    }

  private:
    void fill(std::uint64_t pos) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kWindow, size_ - pos));
        window_.resize(n);
        window_.resize(read_(pos, window_.data(), n));
        start_ = pos;
    }

    std::uint64_t size_;
    const ReadAt& read_;
    std::vector<unsigned char> window_;
    std::uint64_t start_ = 0;
};

}  // namespace

std::optional<double> scanMp3DurationMs(std::uint64_t size, const ReadAt& read) {
    Source in(size, read);
    std::uint64_t pos = 0;
    // ID3v2 tag: "ID3", version, flags, a 28-bit size in 7-bit bytes, maybe a footer.
    unsigned char tag[10];
    if (in.get(0, tag, 10) == 10 && tag[0] == 'I' && tag[1] == 'D' && tag[2] == '3') {
        const std::uint64_t body = (std::uint64_t{tag[6]} & 0x7F) << 21 |
                                   (std::uint64_t{tag[7]} & 0x7F) << 14 |
                                   (std::uint64_t{tag[8]} & 0x7F) << 7 | (tag[9] & 0x7F);
        pos = 10 + body + ((tag[5] & 0x10) ? 10 : 0);
    }
    // The first frame: a header followed by another one (or the end of the
    // file), so that stray bytes that look like a sync word are skipped.
    std::optional<FrameHeader> first;
    for (; pos + 4 <= size; ++pos) {
        first = in.headerAt(pos, true);
        if (!first) continue;
        const std::uint64_t next = pos + static_cast<std::uint64_t>(first->length);
        if (next <= size && (next + 4 > size || in.headerAt(next, false))) break;
        first.reset();
    }
    if (!first) return {};
    unsigned char head[kFirstFrameBytes];
    const std::size_t got = in.get(pos, head, sizeof head);
    if (auto frames = vbrFrameCount(head, got, *first))
        return *frames * 1000.0 * first->samples / first->sampleRate;

    double ms = 0;
    int frames = 0;
    bool searching = false;  // after junk: look for the next sync a window at a time
    while (pos + 4 <= size) {
        auto h = in.headerAt(pos, searching);
        if (!h) {  // junk between frames or a trailing tag: look for the next sync
            searching = true;
            ++pos;
            continue;
        }
        searching = false;
        if (pos + static_cast<std::uint64_t>(h->length) > size) break;  // a cut-off last frame
        ms += 1000.0 * h->samples / h->sampleRate;
        ++frames;
        pos += static_cast<std::uint64_t>(h->length);
    }
    if (frames == 0) return {};
    return ms;
}

namespace {

// What a scan found, and the file it was made of: a file changed since
// (an author saving a new take) is scanned again.
struct KnownDuration {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t modifiedNs;
    std::optional<double> ms;
};

constexpr std::size_t kKnownFiles = 4096;

}  // namespace

std::optional<double> mp3DurationMs(const std::filesystem::path& file) {
    ContentFile in(file);
    if (!in.ok()) return {};
    struct stat st {};
    if (::fstat(in.fd(), &st) != 0) return {};
    const std::int64_t modified = std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
    // Every start of a sound asks: each file is scanned once.
    static std::map<std::string, KnownDuration> known;
    const std::string key = file.string();
    if (auto it = known.find(key); it != known.end()) {
        const KnownDuration& k = it->second;
        if (k.device == st.st_dev && k.inode == st.st_ino && k.size == st.st_size &&
            k.modifiedNs == modified)
            return k.ms;
    }
    const int fd = in.fd();
    const ReadAt read = [fd](std::uint64_t offset, unsigned char* out, std::size_t n) {
        std::size_t done = 0;
        while (done < n) {
            const ssize_t r = ::pread(fd, out + done, n - done, static_cast<off_t>(offset + done));
            if (r <= 0) break;
            done += static_cast<std::size_t>(r);
        }
        return done;
    };
    const auto ms = scanMp3DurationMs(static_cast<std::uint64_t>(st.st_size), read);
    if (known.size() >= kKnownFiles) known.clear();  // a volume has far fewer sounds
    known[key] = {st.st_dev, st.st_ino, st.st_size, modified, ms};
    return ms;
}

}  // namespace rt
