/*
 * Turns paths written in content into files under one root folder, and turns such files back into
 * short names for messages. normalise works on the text alone and needs no disk; resolve builds on
 * it, then follows links on disk to check where the file really lies, and writes a trace line for
 * each refusal. The root is set at construction and the methods here only read it.
 */
#include "runtime/core/ContentRoot.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "runtime/core/Trace.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// Judged by the text, whatever system this runs on: a leading slash or backslash, or a letter and
// a colon, so "C:x" counts as well as "C:/x".
bool isAbsolute(const std::string& p) {
    if (p.empty()) return false;
    if (p[0] == '/' || p[0] == '\\') return true;
    const char c = p[0];
    return p.size() >= 2 && p[1] == ':' && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
}

// Content written on other systems may use backslashes; both separate.
void push(std::vector<std::string>& segments, const std::string& p, bool& escaped) {
    std::string segment;
    auto flush = [&] {
        if (segment == "..") {
            // Nothing resets escaped, so "../a" stays refused although a segment follows the one
            // that left the root.
            if (segments.empty()) {
                escaped = true;
            } else {
                segments.pop_back();
            }
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        segment.clear();
    };
    for (char c : p) {
        if (c == '/' || c == '\\') {
            flush();
        } else {
            segment += c;
        }
    }
    // The last segment has no separator after it to flush it.
    flush();
}

std::string joinedForMessage(const std::string& path, const std::string& base) {
    if (base.empty() || isAbsolute(path)) return path;
    const char last = base.back();
    return base + (last == '/' || last == '\\' ? "" : "/") + path;
}

// Compares whole path elements, so "/content2/a" is not inside "/content", as a plain text prefix
// would have it.
bool inside(const fs::path& p, const fs::path& root) {
    const auto r = std::mismatch(root.begin(), root.end(), p.begin(), p.end()).first;
    // weakly_canonical leaves a trailing empty element for a trailing slash.
    return r == root.end() || (std::next(r) == root.end() && r->empty());
}

// The file system stops reading a name at a NUL: "..\0x" would be "..".
bool hasNul(const std::string& p) { return p.find('\0') != std::string::npos; }

}  // namespace

ContentRoot::ContentRoot(fs::path root) : root_(std::move(root)) {}

std::optional<std::string> ContentRoot::normalise(const std::string& path,
                                                  const std::string& base) {
    if (isAbsolute(path) || isAbsolute(base) || hasNul(path) || hasNul(base)) return std::nullopt;
    std::vector<std::string> segments;
    bool escaped = false;
    // The base goes first into the shared list, so that ".." in path can climb out of it:
    // "Volume2/lession3" with "../Shared/x.mp3" gives "Volume2/Shared/x.mp3".
    push(segments, base, escaped);
    push(segments, path, escaped);
    if (escaped) return std::nullopt;
    std::string out;
    for (const auto& s : segments) {
        if (!out.empty()) out += '/';
        out += s;
    }
    // "a/.." gives an empty string, meaning the root itself, which differs from the nothing of a
    // refusal.
    return out;
}

std::string ContentRoot::nameOf(const std::string& file) const {
    if (root_.empty()) return file;
    std::string root = root_.generic_string();
    // With the slash added, a root "content" does not match "content2/a.svg".
    if (!root.empty() && root.back() != '/') root += '/';
    if (file.rfind(root, 0) == 0) return file.substr(root.size());
    return file;
}

std::optional<fs::path> ContentRoot::resolve(const std::string& path, Trace& trace,
                                             const std::string& base) const {
    // A path from content may be of any length; the line names it cut short.
    const std::string shown = shortened(joinedForMessage(path, base), 200);
    if (hasNul(path) || hasNul(base)) {
        std::string printable = shown;
        std::replace(printable.begin(), printable.end(), '\0', '?');
        trace.content("path holds a NUL character: " + printable);
        return std::nullopt;
    }
    if (isAbsolute(path) || isAbsolute(base)) {
        trace.content("absolute path refused: " + shown);
        return std::nullopt;
    }
    // NUL and absolute paths have been turned away above, so nothing here means too many ".."
    // segments.
    const auto relative = normalise(path, base);
    if (!relative) {
        trace.content("path leaves the content root: " + shown);
        return std::nullopt;
    }
    const fs::path root = root_.empty() ? fs::path(".") : root_;
    const fs::path file = root / *relative;
    // A link inside the root may point outside it; follow links before judging.
    std::error_code ec1, ec2;
    const fs::path realRoot = fs::weakly_canonical(root, ec1);
    // weakly_canonical accepts a tail that does not exist, so a missing file is not refused here.
    const fs::path realFile = fs::weakly_canonical(file, ec2);
    if (ec1 || ec2 || !inside(realFile, realRoot)) {
        trace.content("path leaves the content root: " + shown);
        return std::nullopt;
    }
    // The links stay unfollowed in the result, so it still begins with root_ and nameOf can cut
    // that off.
    return root_.empty() ? fs::path(*relative) : root_ / *relative;
}

}  // namespace rt
