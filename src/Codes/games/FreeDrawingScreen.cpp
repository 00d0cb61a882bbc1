/*
 * Notes a restart in the trace, then leaves the work to GameScreen.
 */
#include "Codes/games/FreeDrawingScreen.h"

#include "runtime/core/Runtime.h"

namespace tadpole {

void FreeDrawingScreen::Restart() {
    rt::runtime().trace.note("restart");
    GameScreen::Restart();
}

}  // namespace tadpole
