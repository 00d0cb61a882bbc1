#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"

namespace tadpole {

// What a story, exploration, creation or practice movie's screen looks up by
// name, from the declarations the screens themselves use: the standard
// buttons of its class, then the elements of the row it plays ("mc/b1" for
// one inside a clip), and the sounds of the movie it plays by name. `problem`
// is the row or key problem the screen would trace ("" when there is none).
struct ScreenNeeds {
    std::vector<ElementNeed> elements;
    std::vector<std::string> sounds;
    std::string problem;
};

// For a movie `movie` ("qingjing", "tanmi1", "tanmi2", "baobao") of lesson
// set `set` (1..20) with these params.
ScreenNeeds screenNeeds(int set, const std::string& movie, const nlohmann::json& params,
                        const std::string& movieFile);

}  // namespace tadpole
