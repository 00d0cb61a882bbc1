#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace rt {

// Reads up to `n` bytes at `offset` into `out`; returns how many it read
// (fewer only at the end of the bytes).
using ReadAt = std::function<std::size_t(std::uint64_t offset, unsigned char* out, std::size_t n)>;

// The duration in milliseconds that the frame headers of `size` bytes of mp3
// give, or nothing when they hold no Layer III frame followed by another (or
// by the end). Stray bytes that look like a sync word, an ID3v2 tag, junk
// between frames and a cut-off last frame are passed over. A frame count in
// a Xing, Info or VBRI header ends the scan at the first frame; otherwise
// only the four bytes of each frame header are read, and junk is searched a
// few kilobytes at a time, so a long sound costs a read per frame, not a
// copy of the file.
std::optional<double> scanMp3DurationMs(std::uint64_t size, const ReadAt& read);

}  // namespace rt
