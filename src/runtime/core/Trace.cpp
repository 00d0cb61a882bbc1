#include "runtime/core/Trace.h"

#include <algorithm>

namespace rt {

void Trace::write(TraceKind kind, const std::string& line) {
    // One diagnostic is one line: a control character (a newline in a content
    // trace action or an instance name) would split it or garble the file.
    std::string one = line;
    for (char& c : one) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    keepRecentLines(lines_);
    keepRecentLines(kinds_);
    lines_.push_back(one);
    kinds_.push_back(kind);
    if (sink_ && (verbose_ || kind != TraceKind::Note)) sink_(shown(kind, lines_.back()));
}

std::string Trace::shown(TraceKind kind, const std::string& text) {
    switch (kind) {
        case TraceKind::Content:
            return "content: " + text;
        case TraceKind::Fault:
            return "fault: " + text;
        case TraceKind::Note:
            break;
    }
    return text;
}

std::vector<std::string> Trace::shownLines() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (verbose_ || kinds_[i] != TraceKind::Note) out.push_back(shown(kinds_[i], lines_[i]));
    return out;
}

bool Trace::contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace rt
