#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

// `text` read as a whole number from `least` to `most`: digits only, all of
// them, so "-5", "1e3", "12abc" and " 7" are not numbers.
inline std::optional<std::uint64_t> wholeNumber(std::string_view text, std::uint64_t least,
                                                std::uint64_t most) {
    std::uint64_t n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc() || stop != end || n < least || n > most)
        return std::nullopt;
    return n;
}

}  // namespace rt
