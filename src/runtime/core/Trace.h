#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Text as one printable line: a control character (a newline in a file name
// or a content trace action) or a byte that is no part of a UTF-8 character
// (a file name saved in another encoding) becomes '?', so that a diagnostic
// never spans two lines nor garbles the terminal or the file it goes to.
std::string oneLine(std::string_view text);
// Text of at most about `most` bytes: a longer one keeps its beginning and
// its end (of a path: where it starts and the file), "..." between, cut
// between UTF-8 characters. A name from content may be of any length.
std::string shortened(std::string_view text, std::size_t most);
// A trace line is cut to this, as the last bound on what one line may hold.
inline constexpr std::size_t kMostLineBytes = 1000;

// How many of the most recent lines a log keeps in memory; its sink still
// sees every line. A day of play writes lines without end.
inline constexpr std::size_t kLogLinesKept = 1000;
// Drops the oldest lines once a log holds twice the kept number, so that
// each write costs little on the average.
template <class Line>
void keepRecentLines(std::vector<Line>& lines) {
    if (lines.size() < 2 * kLogLinesKept) return;
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kLogLinesKept));
}

// What a trace line is about, so that tools tell broken content from a bug.
enum class TraceKind {
    Note,     // what the player did (a path loaded); shown only when verbose
    Content,  // the content is wrong: a file, a name or a value the author can fix
    Fault,    // the player itself went wrong
};

// The debug trace: one sink for every diagnostic line. The sink sees a line
// as shown: "content: " or "fault: " before the text, notes bare and only
// when verbose.
class Trace {
  public:
    void content(const std::string& line) { write(TraceKind::Content, line); }
    void fault(const std::string& line) { write(TraceKind::Fault, line); }
    void note(const std::string& line) { write(TraceKind::Note, line); }
    void write(TraceKind kind, const std::string& line);

    // The texts without their kind, oldest first, for searching.
    const std::vector<std::string>& lines() const { return lines_; }
    TraceKind kind(std::size_t index) const { return kinds_[index]; }
    bool contains(const std::string& text) const;
    // The lines kept, as the sink would have seen them.
    std::vector<std::string> shownLines() const;
    static std::string shown(TraceKind kind, const std::string& text);

    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    void setVerbose(bool verbose) { verbose_ = verbose; }
    bool verbose() const { return verbose_; }
    void clear() {
        lines_.clear();
        kinds_.clear();
    }

  private:
    std::vector<std::string> lines_;
    std::vector<TraceKind> kinds_;
    std::function<void(const std::string&)> sink_;
    bool verbose_ = false;
};

}  // namespace rt
