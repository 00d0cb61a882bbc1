/*
 * Gives the colour picker a look that follows the pointer: a press shows frame 2 and arms the
 * release watch, whose callback returns to frame 1. Restart disarms the watch before it resets the
 * look, so no earlier press stays pending.
 */
#include "Codes/games/PressedPickerScreen.h"

#include "runtime/events/Event.h"

namespace tadpole {

namespace {
const char* const kPicker = "color0";
const char* const kPressedLook = "color0/bg";
}  // namespace

ElementNeeds PressedPickerScreen::elements() {
    ElementNeeds needs;
    needs.add(kPicker, ElementKind::Any);
    needs.add(kPressedLook, 2);
    return needs;
}

void PressedPickerScreen::InitGame() {
    GameScreen::InitGame();
    auto picker = found().element(kPicker);
    bg = found().clip(kPressedLook);
    if (!picker || !bg) return;  // already named by the frame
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
    // Restart also comes through here, even when InitGame found no clip, hence the test.
    if (bg) bg->gotoAndStop(pressed ? 2 : 1);
}

}  // namespace tadpole
