/*
 * Scans raw JSON text byte by byte, without parsing it into a document, to place values and
 * offsets on lines and to measure nesting. The pointer search makes one forward pass, keeping a
 * stack of open containers and comparing the path they spell with the pointer at each value's
 * start. Names are escaped as the path is built, so the pointer is compared in its escaped form.
 * Each call keeps its own state, and none of the scans validates the JSON.
 */
#include "runtime/content/JsonLines.h"

#include <algorithm>
#include <vector>

namespace rt {

namespace {

struct Level {
    bool object;
    std::string key;  // the member whose value comes next (objects)
    int index = -1;   // the element being read (arrays)
};

}  // namespace

std::string pointerToken(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::pair<int, int> lineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            // Only bytes that begin a UTF-8 character advance the column; a two-byte "é" counts
            // once.
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

int lineOfPointer(std::string_view text, std::string_view pointer) {
    std::vector<Level> stack;
    int line = 1;
    bool expectKey = false;  // inside an object, before a member's name
    auto here = [&] {
        std::string p;
        // Appended piece by piece: GCC 12 at -O3 warns (wrongly) on "/" + string.
        for (const Level& l : stack) {
            p += '/';
            p += l.object ? pointerToken(l.key) : std::to_string(l.index);
        }
        return p;
    };
    // A value starts: is it the one asked for?
    auto valueStarts = [&] {
        // Advances the element index as a side effect, so it must run exactly once per value. In
        // {"a":[5,6]}, 5 moves the index from -1 to 0 and 6 moves it to 1, giving "/a/1".
        if (!stack.empty() && !stack.back().object) ++stack.back().index;
        return here() == pointer;
    };
    if (pointer.empty()) return 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == ',' || c == ':') {
            if (c == ',' && !stack.empty() && stack.back().object) expectKey = true;
            continue;
        }
        if (c == '"') {
            std::string s;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\n') ++line;
                // Taking the escaped character here keeps \" from ending the string.
                if (text[i] == '\\' && i + 1 < text.size()) {
                    const char e = text[++i];
                    s += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    s += text[i];
                }
            }
            if (expectKey) {
                stack.back().key = s;
                expectKey = false;
            } else if (valueStarts()) {
                return line;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            // Tested before the push, because a container's own path ends at its parent's level.
            if (valueStarts()) return line;
            stack.push_back(Level{c == '{', "", -1});
            expectKey = c == '{';
            continue;
        }
        if (c == '}' || c == ']') {
            if (!stack.empty()) stack.pop_back();
            // An empty object leaves this set; in [{}, "x"] the string would then be taken for a
            // name.
            expectKey = false;
            continue;
        }
        // A number, true, false or null: one value up to the next separator.
        if (valueStarts()) return line;
        // Stops short of the separator, so the main loop still counts a newline or pops a bracket.
        while (i + 1 < text.size() &&
               std::string_view(",}] \t\r\n").find(text[i + 1]) == std::string_view::npos)
            ++i;
    }
    return 0;
}

std::optional<std::size_t> nestedBeyond(std::string_view text, int levels) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With two levels allowed, "[[[" gives offset 2.
            if (++depth > levels) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace rt
