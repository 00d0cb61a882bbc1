#pragma once
#include <string>

namespace rt {

// Whether a debug trace line reports a fault of the player rather than of its
// content. Until trace lines carry a kind, the rule is by form, kept here only:
//   - one word alone (a path loaded or played) is a note;
//   - "PATH: WHAT", where PATH names a content file (.movie .mp3 .json .svg
//     .png), is a content problem;
//   - the runtime's messages about content it was handed ("sound not found: ",
//     "path leaves the content root: " and the like) are content problems;
//   - every other line is a fault ("url is empty", "mc in setmcenable is null",
//     "(no movie): ...", anything unforeseen).
bool isFaultLine(const std::string& line);

}  // namespace rt
