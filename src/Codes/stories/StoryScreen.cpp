/*
 * Starts a story in a fixed order: label, title sound, then the family's `InitGame`.
 */
#include "Codes/stories/StoryScreen.h"

#include "framework/Common.h"

namespace tadpole {

void StoryScreen::init() {
    StartUp(Common::lbQingjing);
    PlayTitle(true);
    InitGame();
}

void StoryScreen::wireRestart() {
    AddBtnEvent(button("btnRestart"), [this] { Restart(); });
}

}  // namespace tadpole
