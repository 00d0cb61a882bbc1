#pragma once
#include <map>
#include <string>

namespace tadpole {

// Which lesson set each lesson folder carries, read from its lesson.json
// ({"format": 1, "set": N}) once per folder. One player owns one index, so a
// new player (a new content root) starts with an empty cache.
class LessonSets {
  public:
    // The set of the folder ("Volume2/lession1/"), or 0 when lesson.json is
    // missing or malformed; that is written to the trace once per folder.
    int setOf(const std::string& folder);

  private:
    int read(const std::string& folder);
    std::map<std::string, int> cache_;
};

}  // namespace tadpole
