#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rt {

// How many of the most recent lines a log keeps in memory; its sink still
// sees every line. A day of play writes lines without end.
inline constexpr std::size_t kLogLinesKept = 1000;
// Drops the oldest lines once a log holds twice the kept number, so that
// each write costs little on the average.
void keepRecentLines(std::vector<std::string>& lines);

// The debug trace: one sink for every diagnostic line.
class Trace {
  public:
    void write(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    void clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> sink_;
};

}  // namespace rt
