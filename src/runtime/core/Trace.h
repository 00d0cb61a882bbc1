#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rt {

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
