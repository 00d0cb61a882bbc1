#pragma once
#include <vector>

#include "framework/Games/Drag_Free_NoCopy_CountArea.h"

namespace tadpole {

// Drag_Free_NoCopy_CountArea whose check can take a key: it replaces the stored
// key for this and every later check.
class Drag_Free_NoCopy_CountAreaV2 : public Drag_Free_NoCopy_CountArea {
  public:
    using Drag_Free_NoCopy_CountArea::Check;
    bool Check(std::vector<int> key) {
        ans = std::move(key);
        KeyFits(ans.size());
        return Check();
    }
};

}  // namespace tadpole
