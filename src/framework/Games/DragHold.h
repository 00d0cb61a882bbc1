#pragma once
#include <functional>
#include <memory>

#include "framework/Games/Listeners.h"
#include "framework/Games/ReleaseWatch.h"
#include "runtime/display/DisplayObject.h"

namespace rt {
class Stage;
}

namespace tadpole {

// Press-drag-release, one way for every dragging mechanic and screen: a press
// on one of the pieces picks it up and it follows the pointer, keeping the
// offset it was grabbed at; the next release anywhere puts it down and hands
// it to the drop hook. Anywhere: over something stacked above the piece, and
// also when the window loses focus mid-press, which the host turns into a
// release. Ending the hold from code (a restart, the owner going) drops nothing.
// The hooks call into the owner, so the hold, and with it the owner, cannot be
// copied.
class DragHold {
  public:
    using Hook = std::function<void(const rt::DisplayObjectPtr& piece)>;

    DragHold() = default;
    ~DragHold() { end(); }
    DragHold(const DragHold&) = delete;
    DragHold& operator=(const DragHold&) = delete;

    // Runs when a press picks a piece up, before it follows the pointer.
    void onPress(Hook hook) { pressHook = std::move(hook); }
    // Runs when a held piece is put down, once it no longer follows the pointer.
    void onDrop(Hook hook) { dropHook = std::move(hook); }

    // A press on the piece picks it up; a null piece is skipped.
    void add(const rt::DisplayObjectPtr& piece);
    // Ends a hold in progress and forgets every piece.
    void clear();
    // Picks the piece up now, with no press hook; `centred` puts its origin on
    // the pointer instead of keeping the offset.
    void pickUp(const rt::DisplayObjectPtr& piece, bool centred = false);
    // Ends a hold in progress without a drop, so nothing stays on the finger.
    void end();

    rt::DisplayObjectPtr held() const { return heldPiece.lock(); }
    bool holding() const { return release.armed(); }

  private:
    Hook pressHook, dropHook;
    std::weak_ptr<rt::DisplayObject> heldPiece;
    std::weak_ptr<rt::Stage> dragStage;
    Listeners listeners;
    ReleaseWatch release;
};

}  // namespace tadpole
