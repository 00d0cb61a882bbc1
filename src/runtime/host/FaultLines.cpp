/*
 * Sorts trace lines into player faults and content notes by their form alone, with anything
 * unrecognised counted as a fault.
 */
#include "runtime/host/FaultLines.h"

#include <array>
#include <string_view>

namespace rt {

namespace {

bool namesContentFile(std::string_view text) {
    constexpr std::array<std::string_view, 5> kinds = {".movie", ".mp3", ".json", ".svg", ".png"};
    for (auto kind : kinds)
        if (text.ends_with(kind)) return true;
    return false;
}

}  // namespace

bool isFaultLine(const std::string& line) {
    constexpr std::array<std::string_view, 6> contentMessages = {
        "sound not found: ",       "sound cannot be played: ",     "path leaves the content root: ",
        "absolute path refused: ", "path holds a NUL character: ", "cannot open the sound device"};
    const std::string_view text = line;
    // Checked first, because "sound not found" before the colon names no file and would count as a
    // fault.
    for (auto message : contentMessages)
        if (text.starts_with(message)) return false;
    if (!text.empty() && text.find(' ') == std::string_view::npos) return false;
    const auto colon = text.find(": ");
    // Just the first ": " counts: "a.movie: bad: x" tests "a.movie" and is no fault.
    return colon == std::string_view::npos || !namesContentFile(text.substr(0, colon));
}

}  // namespace rt
