#pragma once
#include <string>

#include "Codes/games/MechanicUse.h"

namespace tadpole {

// Toggling: pictures flip between two frames once their picker was clicked.
// `key` names the params field the answer key is read from.

// Key of the frame each picture must show.
struct ClickSwitchV2 {
    std::string prefix = "btn";
    int count = 0;
    int defaultFrame = 1;
    int jumpFrame = 2;
    std::string picker = "color0";
    std::string key = "answer";
};

// A toggle group that a rival group's picker disarms: after a click on
// `rival`, only the rival group answers until this group's picker is clicked.
struct RivalToggles {
    ClickSwitchV2 toggles;
    std::string rival;
};

// Judged by how many pictures show the toggled frame; two can split one row
// by their runs. `key` names an integer: the count required.
struct ClickSwitchCountV2 {
    ElementRun pictures = {.prefix = "btn"};
    int defaultFrame = 1;
    int jumpFrame = 2;
    std::string picker = "color0";
    std::string key = "answer";
};

MechanicUse use(const ClickSwitchV2& o);
MechanicUse use(const RivalToggles& o);
MechanicUse use(const ClickSwitchCountV2& o);

}  // namespace tadpole
