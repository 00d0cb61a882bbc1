#pragma once
#include <string>

#include "Codes/games/MechanicUse.h"

namespace tadpole {

// Revealing in order: each click in turn shows the piece that leads to it. No
// key: the last piece must show.

// A mover steps along stones, each step revealing its path piece; the mover
// must reach the last stone.
struct ClickGuoHe {
    ElementRun stones;
    ElementRun pieces;
    std::string mover;
};

// Dots joined in order reveal their segments once the picker was clicked;
// every segment must show.
struct ClickShowPicV2 {
    ElementRun dots;
    ElementRun segments;
    std::string picker = "color0";
};

MechanicUse use(const ClickGuoHe& o);
MechanicUse use(const ClickShowPicV2& o);

}  // namespace tadpole
