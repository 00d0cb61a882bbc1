#include "Codes/games/PressedPickerScreen.h"

#include "framework/Elements.h"
#include "runtime/events/Event.h"

namespace tadpole {

void PressedPickerScreen::InitGame() {
    GameScreen::InitGame();
    auto picker = childAs<rt::Clip>("color0");
    if (!picker) return;  // already named by the frame
    bg = findClip(*picker, "bg");
    if (!bg) return;
    showPressed(false);
    listeners.add(picker, rt::events::Press, [this](rt::Event&) {
        showPressed(true);
        release.arm([this] { showPressed(false); });
    });
}

void PressedPickerScreen::Restart() {
    GameScreen::Restart();
    release.disarm();
    showPressed(false);
}

void PressedPickerScreen::showPressed(bool pressed) {
    if (bg) bg->gotoAndStop(pressed ? 2 : 1);
}

}  // namespace tadpole
