#include "runtime/core/Trace.h"

#include <algorithm>

namespace rt {

void keepRecentLines(std::vector<std::string>& lines) {
    if (lines.size() < 2 * kLogLinesKept) return;
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kLogLinesKept));
}

void Trace::write(const std::string& line) {
    // One diagnostic is one line: a control character (a newline in a content
    // trace action or an instance name) would split it or garble the file.
    std::string one = line;
    for (char& c : one) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    keepRecentLines(lines_);
    lines_.push_back(one);
    if (sink_) sink_(lines_.back());
}

bool Trace::contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace rt
