/*
 * Turns diagnostic text into single lines of limited length, keeps the recent ones in memory and
 * hands them to a sink. A write shortens the text first, then cleans it, stores it with its kind
 * and calls the sink last. Text and kind sit in two parallel vectors, which must grow, shrink and
 * clear together.
 */
#include "runtime/core/Trace.h"

#include <algorithm>

namespace rt {

namespace {

// The length of the UTF-8 character at `at`, or 0 when the bytes there are
// none (a stray continuation byte, a cut or overlong sequence, a surrogate).
std::size_t characterAt(std::string_view s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t cp = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[at + i]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (c & 0x3F);
    }
    // The bytes C0 80 decode to 0, below the 0x80 that a two-byte form must reach, so they are
    // refused; C3 A9 gives 0xE9 and passes.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto u = static_cast<unsigned char>(text[i]);
        const std::size_t n = u < 0x20 || u == 0x7F ? 0 : characterAt(text, i);
        // A bad byte costs one '?' and the scan resumes at the very next byte, so a good character
        // after it survives.
        if (n == 0) {
            out += '?';
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string shortened(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    auto boundary = [&](std::size_t at) {
        while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            --at;
        return at;
    };
    // With a limit of 1000, a 3000-byte ASCII text keeps bytes 0 to 499 and 2500 onwards: 1003
    // bytes with the dots.
    const std::size_t head = boundary(most / 2);
    const std::size_t tail = boundary(text.size() - most / 2);
    return std::string(text.substr(0, head)) + "..." + std::string(text.substr(tail));
}

void Trace::write(TraceKind kind, const std::string& line) {
    const std::string one = oneLine(shortened(line, kMostLineBytes));
    // Both vectors are trimmed at the same size, before either push, so an index still names one
    // record in both.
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

// Searches the stored texts, so notes are found even when not verbose, and the kind's prefix never
// matches.
bool Trace::contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace rt
