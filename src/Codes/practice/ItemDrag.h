#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/Games/DragHold.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// Dragging of a practice screen's items: a press on an item starts dragging
// it (it keeps its place in the stacking order), the next release anywhere
// ends the drag and hands the item's index to the screen. Start positions
// and scales are kept for the restart.
class ItemDrag {
  public:
    ItemDrag();

    // Items may be null (missing from the content): they are skipped.
    void Init(std::vector<rt::ClipPtr> items, std::function<void(std::size_t)> dropped);
    // Ends a drag in progress, so a restart never leaves an item on the finger.
    void Stop();
    // Every item back at its start position and scale.
    void PutBack();
    const std::vector<rt::ClipPtr>& Items() const { return items_; }

  private:
    struct Start {
        double x = 0, y = 0, scaleX = 1, scaleY = 1;
    };
    void Dropped(const rt::DisplayObject& item) const;

    std::vector<rt::ClipPtr> items_;
    std::vector<Start> starts_;
    std::function<void(std::size_t)> dropped_;
    DragHold hold_;
};

}  // namespace tadpole
