#pragma once
#include <vector>

#include "framework/Games/Drag_Fill.h"

namespace tadpole {

// Drag_Fill2's alternatives, where an empty list means the slot must stay
// empty: no piece of the mechanic, decoys included, may sit on it.
class Drag_FillV3 : public Drag_Fill {
  public:
    // Without a key of its own, the stored key judges as Check does.
    bool Check3() const { return Check(); }
    bool Check3(const std::vector<std::vector<int>>& key) const { return JudgeLists(key, true); }
};

}  // namespace tadpole
