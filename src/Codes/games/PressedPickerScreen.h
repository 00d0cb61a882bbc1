#pragma once
#include "Codes/games/GameScreen.h"
#include "framework/Games/Listeners.h"
#include "framework/Games/ReleaseWatch.h"

namespace tadpole {

// A game screen whose colour picker `color0` has a pressed look of its own:
// while the pointer is pressed on it, its child `bg` shows frame 2. Any
// release, also one that slid off the picker, puts `bg` back on frame 1, so the
// picker never stays looking pressed.
class PressedPickerScreen : public GameScreen {
  public:
    using GameScreen::GameScreen;
    // The picker and its pressed look "color0/bg", frame 2 while pressed.
    static ElementNeeds elements();

  protected:
    void InitGame() override;
    void Restart() override;

  private:
    void showPressed(bool pressed);

    rt::ClipPtr bg;
    Listeners listeners;
    ReleaseWatch release;
};

}  // namespace tadpole
