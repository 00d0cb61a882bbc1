#pragma once
#include <string>

#include "Codes/games/MechanicUse.h"

namespace tadpole {

// Linking: lines between elements, drawn by clicking or dragging. `key` names
// the params field the answer key is read from.

// Pairs: key of partner indices, negative = not judged.
struct LinkSingle {
    std::string prefix = "btn";
    int count = 0;
    std::string key = "answer";
};

// As LinkSingle, opened by the picker; -1 not judged, -2 left unpaired.
struct LinkSingle4 {
    std::string prefix = "btn";
    int count = 0;
    std::string picker = "color0";
    std::string key = "answer";
};

// Lines from one element to several, behind the picker: key of one partner
// list per element; [-2] = no line at all, [] = not judged.
struct LinkMultiV3 {
    std::string prefix = "btn";
    int count = 0;
    std::string picker = "color0";
    std::string key = "answer";
};

MechanicUse use(const LinkSingle& o);
MechanicUse use(const LinkSingle4& o);
MechanicUse use(const LinkMultiV3& o);

}  // namespace tadpole
