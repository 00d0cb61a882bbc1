#pragma once
#include <string>
#include <vector>

#include "framework/Games/PieceDrag.h"

namespace tadpole {

// Drag into slots: a piece dropped with its origin inside a slot's box snaps
// onto the first such slot; elsewhere it stays where it was dropped. Check
// asks which piece sits on each slot: key entry j >= 0 means piece j must sit
// exactly on the slot, a negative entry leaves the slot unjudged. Pieces beyond
// the key's length are decoys.
class Drag_Fill : public PieceDrag {
  public:
    // btnCount -1: as many pieces as slots (the key's length).
    void Init(const std::string& btnName, const std::string& areaName, std::vector<int> ans,
              rt::Clip* container, int btnCount = -1);
    virtual void Restart();
    bool Check() const;
    // A key given here judges this check only; the stored key stays.
    bool Check(const std::vector<int>& key) const;
    const std::vector<int>& Ans() const { return ans; }

  protected:
    void Dropped(rt::DisplayObject& piece) override { SnapToSlot(piece); }
    // Whether one of the listed pieces sits on the slot.
    bool SlotHolds(std::size_t slot, const std::vector<int>& pieces) const;
    bool SlotHoldsAny(std::size_t slot) const;
    // A key of piece-index lists, one per slot: one listed piece must sit on the
    // slot. An empty list leaves the slot unjudged, or with `emptyMeansVacant`
    // requires it to hold no piece at all.
    bool JudgeLists(const std::vector<std::vector<int>>& key, bool emptyMeansVacant) const;
    // One trace line when the key names a piece that is not there and `report`.
    bool PieceKnown(int piece, std::size_t entry, bool report) const;

    std::string btnName;
    std::vector<int> ans;

  private:
    bool Judge(const std::vector<int>& key, bool report) const;
};

}  // namespace tadpole
