#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tadpole {

// Every screen of the volume as the content has it, named by its movie path
// from the content root: the home screen (the launcher), then per lesson
// folder of the volume (Volume2/lession<N>/ holding a menu movie), in lesson
// order, the menu and each activity movie beside it. Nothing is listed in
// code, so screens added to the content are found without an edit.
std::vector<std::string> volumeScreens(const std::filesystem::path& contentRoot,
                                       const std::string& launcher);

// The lesson number of a path inside a lesson folder ("Volume2/lession12/game1.movie" -> 12), or 0.
int lessonOf(const std::string& screen);
// The movie's name without folder and extension ("game3").
std::string screenName(const std::string& screen);
// "game3" -> {"game", 3}; "baobao" -> {"baobao", 0}: a chain of screens joined
// by btnNext and btnPrev shares the name and counts up. A number no int holds
// ("game99999999999") is no place in a chain: the name stays whole.
std::pair<std::string, int> chainOf(const std::string& name);
inline bool isMenu(const std::string& screen) { return screenName(screen) == "caidan"; }

}  // namespace tadpole
