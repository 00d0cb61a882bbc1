#include "runtime/core/ContentMessage.h"

#include <cctype>

#include "runtime/core/Trace.h"

namespace rt {

namespace {

// The number that ends `head` after a colon ("a.movie:12" -> 12), cut off.
int takeNumber(std::string& head) {
    const auto colon = head.rfind(':');
    // At most six digits are accepted, which keeps stoi in range; "a.movie:1234567" stays whole.
    if (colon == std::string::npos || colon + 1 == head.size() || colon + 7 < head.size()) return 0;
    for (std::size_t i = colon + 1; i < head.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(head[i]))) return 0;
    const int n = std::stoi(head.substr(colon + 1));
    head.erase(colon);
    return n;
}

// Every line ends with its hint: "WHAT; EFFECT; did you mean X?", wherever a
// screen appended what the child then meets.
std::string hintLast(const std::string& what) {
    static const std::string hint = "; did you mean ";
    const auto at = what.find(hint);
    if (at == std::string::npos) return what;
    const auto end = what.find('?', at + hint.size());
    if (end == std::string::npos || end + 1 == what.size()) return what;
    return what.substr(0, at) + what.substr(end + 1) + what.substr(at, end + 1 - at);
}

}  // namespace

std::string ContentMessage::text() const {
    // Appended in steps: GCC 12 misreports ":" + to_string at -O2.
    std::string out = file;
    if (line > 0) {
        out += ':';
        out += std::to_string(line);
    }
    if (line > 0 && column > 0) {
        out += ':';
        out += std::to_string(column);
    }
    if (!out.empty()) out += ": ";
    if (!pointer.empty()) out += pointer + ": ";
    // A file name may hold a newline or bytes of another encoding.
    return oneLine(out + hintLast(what));
}

ContentMessage ContentMessage::parse(const std::string& line) {
    ContentMessage m;
    const auto colon = line.find(": ");
    // A space before the first ": " means a sentence, not a file name.
    if (colon == std::string::npos || line.find(' ') < colon) {
        m.what = line;
        return m;
    }
    std::string head = line.substr(0, colon);
    std::string rest = line.substr(colon + 2);
    const int last = takeNumber(head);
    const int first = last ? takeNumber(head) : 0;
    m.line = first ? first : last;
    m.column = first ? last : 0;
    m.file = head;
    const auto next = rest.find(": ");
    if (!rest.empty() && rest[0] == '/' && next != std::string::npos && rest.find(' ') >= next) {
        m.pointer = rest.substr(0, next);
        rest = rest.substr(next + 2);
    }
    m.what = rest;
    return m;
}

}  // namespace rt
