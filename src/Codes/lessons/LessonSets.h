#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tadpole {

// A setting of a lesson.json or a volume.json that is badly written: the
// file's other contents still count, the setting does not.
struct SettingProblem {
    std::string what;  // empty when there is none
    int line = 0;
};

// What a lesson.json text says: the set, or why it says none (empty when the
// set is good), and whether its screens speak their intro by themselves.
struct LessonJson {
    int set = 0;
    std::string problem;
    int line = 0, column = 0;  // where the problem is, when the text shows it
    std::optional<bool> introOnOpen;
    SettingProblem setting;
};
// Reads {"format": 1, "set": N} with N in 1..20 and an optional
// "introOnOpen": true or false; any other text gives a problem.
LessonJson parseLessonJson(std::string_view text);

// What a volume.json text says: {"format": 1, "introOnOpen": BOOL}, the
// settings of every lesson folder beside it.
struct VolumeJson {
    std::optional<bool> introOnOpen;
    SettingProblem problem;
    int column = 0;
};
VolumeJson parseVolumeJson(std::string_view text);

// Which lesson set each lesson folder carries and what its settings are,
// read from its lesson.json (and its volume's volume.json) once per folder.
// One player owns one index, so a new player (a new content root) starts
// with an empty cache.
class LessonSets {
  public:
    // The set of the folder ("Volume2/lession1/"), or 0 when lesson.json is
    // missing or malformed; that is written to the trace once per folder.
    int setOf(const std::string& folder);
    // Whether the folder's screens play their intro once by themselves when
    // they open: what its lesson.json says, else what volume.json in the
    // folder above says ("Volume2/volume.json"), else no. A file that says it
    // badly is named in the trace once.
    bool introOnOpen(const std::string& folder);

  private:
    struct Lesson {
        int set = 0;
        std::optional<bool> introOnOpen;
    };
    const Lesson& lesson(const std::string& folder);
    Lesson read(const std::string& folder);
    std::optional<bool> volumeSays(const std::string& volumeFolder);

    std::map<std::string, Lesson> lessons_;
    std::map<std::string, std::optional<bool>> volumes_;
};

}  // namespace tadpole
