#include "Codes/stories/StoryScreen.h"

#include "framework/Common.h"
#include "framework/Elements.h"

namespace tadpole {

void StoryScreen::init() {
    StartUp(Common::lbQingjing);
    PlayTitle(true);
    InitGame();
}

void StoryScreen::wireRestart() {
    AddBtnEvent(findClip(*this, "btnRestart"), [this] { Restart(); });
}

}  // namespace tadpole
