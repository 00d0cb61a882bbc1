#pragma once
#include <string>
#include <vector>

#include "framework/Games/PieceDrag.h"

namespace tadpole {

// Free drag with counting areas: pictures go wherever they are dropped (nothing
// snaps) and the check counts, per region, the pictures whose origin lies in
// the region's box; key entry i is region i's count. A picture inside two
// overlapping regions counts in both.
class Drag_Free_NoCopy_CountArea : public PieceDrag {
  public:
    // raiseOnPress: a pressed picture goes on top of its siblings first.
    void InitGame(const std::string& btnName, const std::string& areaName, int btnCount,
                  int areaCount, std::vector<int> ans, rt::Clip* container,
                  bool raiseOnPress = false);
    void Restart() { PutPiecesBack(); }
    bool Check() const;
    const std::vector<int>& Ans() const { return ans; }
    const std::string& AreaName() const { return areaName; }
    rt::Clip* Container() const { return container; }

  protected:
    void Dropped(rt::DisplayObject&) override {}
    std::vector<int> ans;
    std::string areaName;
};

}  // namespace tadpole
