#pragma once
#include "runtime/display/Geometry.h"

namespace rt {

class Stage;

// The pointer events a selection turns into, exactly as a hand would make
// them, so that every mechanic hears what it hears from the pointer.
namespace synthetic {

// Moves there and presses.
void press(Stage& stage, Point at);
// Moves there in even steps, so that what follows the pointer on each move
// (a piece, a stroke) sees the way and not only the end.
void slide(Stage& stage, Point to, int steps = 10);
// Moves there in steps and releases there.
void slideAndRelease(Stage& stage, Point to);

}  // namespace synthetic

}  // namespace rt
