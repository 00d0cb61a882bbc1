#pragma once
#include <string>

#include "Codes/games/MechanicUse.h"

namespace tadpole {

// Dragging into areas: pictures stay where they are dropped, and the check
// asks which area each lies in. `key` names the params field the answer key
// is read from.

// Counting areas (Drag_Free_NoCopy_CountArea and its V2): key entry i is how
// many pictures area i must hold.
struct DragFreeNoCopyCountArea {
    std::string prefix = "btn";
    int count = 0;
    std::string areaPrefix = "area";
    int areaCount = 0;
    std::string key = "answer";
};
struct DragFreeNoCopyCountAreaV2 : DragFreeNoCopyCountArea {};

// Classifying (Drag_ClassifyV3): key entry i is the area picture i must lie
// in, -2 for none. `alternatives` names a params field of further keys of the
// same form, any of which is right too ("" for none).
struct DragClassifyV3 {
    std::string prefix = "btn";
    int count = 0;
    std::string areaPrefix = "area";
    int areaCount = 0;
    std::string key = "answer";
    std::string alternatives = "";
};

MechanicUse use(const DragFreeNoCopyCountArea& o);
MechanicUse use(const DragFreeNoCopyCountAreaV2& o);
MechanicUse use(const DragClassifyV3& o);

}  // namespace tadpole
