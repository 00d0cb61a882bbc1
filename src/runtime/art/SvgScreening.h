#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

// What one SVG art may hold, so that decoding and drawing it cost a bounded
// amount whatever the file says: librsvg takes about 1.5 KB a element, tens
// of bytes a byte of path data, seconds for a long text or a large style
// sheet matched against many elements, and expands entities and clones
// without end.
struct SvgLimits {
    static constexpr std::size_t kBytes = 2u << 20;
    static constexpr int kElements = 10000;
    // Elements drawn counting each clone (<use>) of an element as many again.
    static constexpr int kDrawnElements = 50000;
    static constexpr int kTextCharacters = 1000;  // in one <text>
    static constexpr int kStyleRules = 256;
    // Pictures embedded as PNG data, together; as large as one PNG art may be.
    static constexpr double kPicturePixels = 4096.0 * 4096.0;
};

// An SVG text as librsvg is to be given it: in UTF-8, whatever encoding it
// was saved in, with no encoding declared, so that what is checked here is
// what librsvg parses. Refused (`problem` says why, `utf8` empty) when it
// declares entities or other DTD markup, includes other documents, refers to
// data other than PNG pictures, or goes beyond SvgLimits.
struct ScreenedSvg {
    std::string utf8;
    std::string problem;
    int elements = 0;
    double picturePixels = 0;  // of the embedded PNG pictures
};
ScreenedSvg screenSvg(std::string_view bytes);

// The width and height a PNG's header declares, or nothing when the bytes do
// not begin as a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(std::string_view bytes);

}  // namespace rt
