#pragma once
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class Stage;

// What only the lesson layers know about the screen on show, for the access
// modes. Every answer has a default that works without it: buttons in
// reading order, a grid over the stage for any piece held, no surfaces.
class AccessGuide {
  public:
    virtual ~AccessGuide() = default;
    // A standard button of a screen (return, restart, check ...): scanned
    // after the task's elements.
    virtual bool screenButton(const DisplayObject& /*target*/) const { return false; }
    // Where the piece held may go: the slots, areas or bins of the mechanic
    // it belongs to. Empty: a grid over sceneOf.
    virtual std::vector<DisplayObjectPtr> dropPlaces(const DisplayObject& /*held*/) const {
        return {};
    }
    // The part of the stage a grid of places covers for a piece with none named.
    virtual Rect sceneOf(const DisplayObject& held) const;
    // Surfaces drawn on with strokes (the drawing board) on the display now:
    // they are targets too, chosen points on them make straight strokes.
    virtual std::vector<DisplayObjectPtr> surfaces(Stage& /*stage*/) const { return {}; }
    // Whether a click on this target quits the player (the lock holds it back).
    virtual bool quits(const DisplayObject& /*target*/) const { return false; }
};

}  // namespace rt
