#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"
#include "framework/Games/DragHold.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// The dragging every drag-into-slots and free-drag mechanic shares: a press on
// a piece starts following the pointer with the grab offset kept, the next
// release anywhere ends it and hands the piece to Dropped. Pieces and slots are
// found by prefix and number, as elements() declares them; a missing one stays
// null in its list.
class PieceDrag {
  public:
    PieceDrag();
    virtual ~PieceDrag();
    PieceDrag(const PieceDrag&) = delete;
    PieceDrag& operator=(const PieceDrag&) = delete;

    // What Setup looks up: the pieces btnName + 0 ... and the slots areaName + 0 ...
    static ElementNeeds elements(const std::string& btnName, std::size_t btnCount,
                                 const std::string& areaName, std::size_t areaCount);

    const std::vector<rt::DisplayObjectPtr>& Btns() const { return btns; }
    const std::vector<rt::DisplayObjectPtr>& Areas() const { return areas; }

  protected:
    // Finds the pieces and slots, remembers each piece's `pos` and wires the drag.
    void Setup(const std::string& btnName, std::size_t btnCount, const std::string& areaName,
               std::size_t areaCount, rt::Clip* screen, bool raisesOnPress = false);
    // Ends a drag in progress, so a restart never leaves a piece on the finger.
    void EndDrag();
    // Ends a drag in progress and puts every piece back to its `pos`.
    void PutPiecesBack();
    virtual void Dropped(rt::DisplayObject& piece) = 0;

    // The first slot whose bounding box holds the piece's origin, or -1.
    int SlotUnder(const rt::DisplayObject& piece) const;
    // Puts the piece on SlotUnder's slot (x and y only); false when there is none.
    bool SnapToSlot(rt::DisplayObject& piece) const;
    // Whether the piece's x and y are exactly the slot's, as snapping leaves them.
    static bool SitsOn(const rt::DisplayObject& piece, const rt::DisplayObject& slot);
    // An element's origin as a stage point (on a screen at the window's origin
    // this is simply its x and y).
    static rt::Point OriginOnStage(const rt::DisplayObject& e);
    // Whether a key has one entry per slot; one trace line when not and `report`.
    bool KeyFits(std::size_t entries, bool report = true) const;
    // One trace line about the screen's content or key.
    void Problem(const std::string& what) const;

    std::vector<rt::DisplayObjectPtr> btns;
    std::vector<rt::DisplayObjectPtr> areas;
    rt::Clip* container = nullptr;

  private:
    std::string areaPrefix;
    bool raisesOnPress = false;
    DragHold hold;
};

}  // namespace tadpole
