#pragma once
#include "Codes/games/MechanicUse.h"

namespace tadpole {

// The drawing board (set 14 game3, practice of set 13): nothing to judge,
// restart clears it.
struct FreeDrawing {};

MechanicUse use(const FreeDrawing& o);

}  // namespace tadpole
