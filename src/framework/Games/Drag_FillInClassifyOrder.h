#pragma once
#include <string>
#include <vector>

#include "framework/Games/PieceDrag.h"

namespace tadpole {

// Drag_Fill's dragging and snapping, judged by type: each piece carries
// `btnType` from the type list, and key entry t >= 0 asks for a piece of type t
// on the slot (pieces of one type are interchangeable; negative: unjudged).
// The check passes only when the judged slots hold at least as many pieces as
// there are. A piece is in the slot it sits on exactly, else in the first slot
// whose box holds its origin: the same slot snapping would give it, so a
// snapped piece always counts where it sits.
class Drag_FillInClassifyOrder : public PieceDrag {
  public:
    // btnCount -1: as many pieces as slots (the key's length).
    void Init(const std::string& btnName, const std::string& areaName, std::vector<int> types,
              std::vector<int> ans, rt::Clip* container, int btnCount = -1);
    void Restart();
    bool Check() const { return Judge(ans); }
    // A key given here judges this check only; the stored key stays.
    bool Check(const std::vector<int>& key) const;
    const std::vector<int>& Ans() const { return ans; }

  protected:
    void Dropped(rt::DisplayObject& piece) override { SnapToSlot(piece); }

  private:
    int SlotOf(const rt::DisplayObject& piece) const;
    bool Judge(const std::vector<int>& key) const;

    std::vector<int> ans;
};

}  // namespace tadpole
