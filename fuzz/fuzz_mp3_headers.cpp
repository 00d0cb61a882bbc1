// libFuzzer target: the mp3 header scan, which reads a file a header or a
// window at a time, must give what a scan of the whole bytes in memory gives,
// and read no more than a few times the file.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "runtime/audio/Mp3Headers.h"

namespace {

// The same rules over bytes held whole: the scan as it was before it read
// only what the headers need.
struct Header {
    // length covers the whole frame, header included; sideInfo is the gap between the 4-byte
    // header and a Xing or Info tag.
    int length, samples, rate, sideInfo;
};

// The caller must make sure that 4 bytes are readable at p.
std::optional<Header> header(const std::uint8_t* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return {};
    const int version = (p[1] >> 3) & 3, layer = (p[1] >> 1) & 3;
    const int bitrateIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3;
    // Turning away bitrate index 15 and rate index 3 keeps the table lookups below in bounds;
    // index 0 is free format, which gives no length.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return {};
    static constexpr std::array<int, 15> v1Rates = {0,   32,  40,  48,  56,  64,  80, 96,
                                                    112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> v2Rates = {0,  8,  16, 24,  32,  40,  48, 56,
                                                    64, 80, 96, 112, 128, 144, 160};
    const bool v1 = version == 3;
    const int bitrate = (v1 ? v1Rates : v2Rates)[bitrateIndex] * 1000;
    int rate = std::array<int, 3>{44100, 48000, 32000}[rateIndex];
    if (version == 2) rate /= 2;
    if (version == 0) rate /= 4;
    const bool mono = (p[3] >> 6) == 3;
    // The division drops its fraction before the padding bit is added: 128 kbit/s at 44100 Hz
    // gives 144 * 128000 / 44100 = 417 bytes, or 418 padded. No accepted header gives less than
    // 24, so stepping by length always moves on.
    return Header{(v1 ? 144 : 72) * bitrate / rate + ((p[2] >> 1) & 1), v1 ? 1152 : 576, rate,
                  v1 ? (mono ? 17 : 32) : (mono ? 9 : 17)};
}

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::optional<double> wholeScan(const std::uint8_t* d, std::size_t size) {
    std::size_t pos = 0;
    // An ID3v2 size holds 7 bits a byte: 0, 0, 2, 1 means 257, so the scan starts at 267, or at
    // 277 with a footer.
    if (size >= 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3')
        pos = 10 +
              ((std::size_t{d[6]} & 0x7F) << 21 | (std::size_t{d[7]} & 0x7F) << 14 |
               (std::size_t{d[8]} & 0x7F) << 7 | (d[9] & 0x7F)) +
              ((d[5] & 0x10) ? 10 : 0);
    auto at = [&](std::size_t p) -> std::optional<Header> {
        return p + 4 > size ? std::nullopt : header(d + p);
    };
    std::optional<Header> first;
    for (; pos + 4 <= size; ++pos) {
        first = at(pos);
        if (!first) continue;
        const std::size_t next = pos + first->length;
        // Sync bits can turn up by chance, so a frame counts as first only if it fits and another
        // header follows it, or fewer than 4 bytes remain.
        if (next <= size && (next + 4 > size || at(next))) break;
        first.reset();
    }
    if (!first) return {};
    const std::size_t xing = pos + 4 + first->sideInfo;
    if (xing + 12 <= size &&
        (std::memcmp(d + xing, "Xing", 4) == 0 || std::memcmp(d + xing, "Info", 4) == 0)) {
        // Bit 0 says a frame count follows: 1000 frames of 1152 samples at 44100 Hz last about
        // 26122 ms. Without it the frames are walked below and VBRI is not tried.
        if (be32(d + xing + 4) & 1)
            return be32(d + xing + 8) * 1000.0 * first->samples / first->rate;
    } else if (pos + 54 <= size && std::memcmp(d + pos + 36, "VBRI", 4) == 0) {
        return be32(d + pos + 50) * 1000.0 * first->samples / first->rate;
    }
    double ms = 0;
    int frames = 0;
    while (pos + 4 <= size) {
        auto h = at(pos);
        if (!h) {
            ++pos;
            continue;
        }
        // A last frame cut short by the end adds nothing.
        if (pos + h->length > size) break;
        ms += 1000.0 * h->samples / h->rate;
        ++frames;
        pos += h->length;
    }
    if (frames == 0) return {};
    return ms;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bytesRead = 0;
    const rt::ReadAt read = [&](std::uint64_t offset, unsigned char* out, std::size_t n) {
        // Testing offset first keeps size - offset from wrapping.
        if (offset > size || n > size - offset) __builtin_trap();  // asked beyond the end
        std::memcpy(out, data + offset, n);
        bytesRead += n;
        return n;
    };
    const auto ms = rt::scanMp3DurationMs(size, read);
    const auto expected = wholeScan(data, size);
    if (ms.has_value() != expected.has_value()) __builtin_trap();
    // The tolerance grows with the duration, since summing many frames gathers rounding error.
    if (ms &&
        (!std::isfinite(*ms) || *ms < 0 || std::abs(*ms - *expected) > 1e-6 * (1 + *expected)))
        __builtin_trap();
    if (bytesRead > 4 * std::uint64_t{size} + 4 * 4096) __builtin_trap();
    return 0;
}
