#include "Codes/explorations/ExplorationScreen.h"

#include "framework/Common.h"
#include "framework/Elements.h"

namespace tadpole {

void ExplorationScreen::init() {
    StartUp(Common::lbTanMi1);
    AddBtnEvent(findClip(*this, "btnRestart"), [this] { Restart(); });
    AddBtnEvent(findClip(*this, "btnNext"), {}, Common::lbTanMi2);
    PlayTitle(true);
    InitGame();
}

}  // namespace tadpole
