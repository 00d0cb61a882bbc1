#pragma once
#include <map>
#include <string>
#include <string_view>

namespace tadpole {

// What a lesson.json text says: the set, or why it says none (empty when the
// set is good).
struct LessonJson {
    int set = 0;
    std::string problem;
    int line = 0, column = 0;  // where the problem is, when the text shows it
};
// Reads {"format": 1, "set": N} with N in 1..20; any other text gives a problem.
LessonJson parseLessonJson(std::string_view text);

// Which lesson set each lesson folder carries, read from its lesson.json
// once per folder. One player owns one index, so a new player (a new content
// root) starts with an empty cache.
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
