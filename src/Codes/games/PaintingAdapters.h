#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Codes/games/MechanicUse.h"

namespace tadpole {

// Painting: by frames (the element steps to the chosen colour's frame) or by
// colour fill (the region is tinted). `key` names the params field the answer
// key is read from.

// Paint by frames: key of the frame each element must show, 1 = unpainted,
// k + 2 = palette colour k.
struct PrintJump {
    std::string prefix = "btn";
    int count = 0;
    ElementRun palette = {};  // rows write it: most use `color0` …
    std::string key = "answer";
};

// As PrintJump; `paintAtStart` false keeps painting shut until a colour was chosen.
struct PrintJumpV3 {
    std::string prefix = "btn";
    int count = 0;
    ElementRun palette = {};
    bool paintAtStart = true;
    std::string key = "answer";
};

// Colour fill with palette btnC0 ... (one per colour) and no key: the screen
// judges what was painted (column counts).
struct PrintColor {
    std::string prefix = "btn";
    int count = 0;
    std::vector<std::uint32_t> colours = {};
    std::uint32_t unpainted = 0xFFFFFF;  // how a region looks before it is painted
};

// Colour fill from the palette btnC0 …, colours in palette order: key entry k =
// colour k, -1 any colour, -2 left uncoloured.
struct PrintColor2 {
    std::string prefix = "btnA";
    int count = 0;
    std::vector<std::uint32_t> colours = {};
    std::uint32_t unpainted = 0xFFFFFF;  // how a region looks before it is painted
    std::string key = "answer";
};

MechanicUse use(const PrintJump& o);
MechanicUse use(const PrintJumpV3& o);
MechanicUse use(const PrintColor& o);
MechanicUse use(const PrintColor2& o);

}  // namespace tadpole
