#pragma once
#include <vector>

#include "framework/Games/Drag_Fill.h"

namespace tadpole {

// Drag_Fill that also accepts alternatives: Check2's key holds a list of piece
// indices per slot, one of which must sit on it; an empty list leaves the slot
// unjudged.
class Drag_Fill2 : public Drag_Fill {
  public:
    // Without a key of its own, the stored key judges as Check does.
    bool Check2() const { return Check(); }
    bool Check2(const std::vector<std::vector<int>>& key) const { return JudgeLists(key, false); }
};

}  // namespace tadpole
