/*
 * Wires the restart and next buttons and plays the title before InitGame() sets up the exploration
 * itself.
 */
#include "Codes/explorations/ExplorationScreen.h"

#include "framework/Common.h"

namespace tadpole {

void ExplorationScreen::init() {
    StartUp(Common::lbTanMi1);
    AddBtnEvent(button("btnRestart"), [this] { Restart(); });
    AddBtnEvent(button("btnNext"), {}, Common::lbTanMi2);
    PlayTitle(true);
    InitGame();
}

}  // namespace tadpole
