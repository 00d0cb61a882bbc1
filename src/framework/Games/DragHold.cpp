/*
 * Tracks one dragged piece from press to release. A press runs the press hook and then pickUp,
 * which starts the stage drag and arms the release watch; the release ends the hold before the
 * drop hook runs.
 */
#include "framework/Games/DragHold.h"

#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"

namespace tadpole {

void DragHold::add(const rt::DisplayObjectPtr& piece) {
    std::weak_ptr<rt::DisplayObject> weak = piece;
    listeners.add(piece, rt::events::Press, [this, weak](rt::Event&) {
        auto p = weak.lock();
        if (!p || !rt::runtime().stage) return;
        if (pressHook) pressHook(p);
        pickUp(p);
    });
}

void DragHold::clear() {
    end();
    listeners.clear();
}

void DragHold::pickUp(const rt::DisplayObjectPtr& piece, bool centred) {
    auto stage = rt::runtime().stage;
    if (!piece || !stage) return;
    stage->startDrag(piece, centred);
    heldPiece = piece;
    dragStage = stage;
    release.arm([this] {
        // Locked before end(), which clears heldPiece; afterwards the hook would have no piece to
        // receive.
        auto p = heldPiece.lock();
        end();
        if (p && dropHook) dropHook(p);
    });
}

void DragHold::end() {
    release.disarm();
    auto piece = heldPiece.lock();
    auto stage = dragStage.lock();
    heldPiece.reset();
    dragStage.reset();
    // Another piece may have taken the drag over; that one is not ours to stop.
    if (piece && stage && stage->dragged() == piece) stage->stopDrag();
}

}  // namespace tadpole
