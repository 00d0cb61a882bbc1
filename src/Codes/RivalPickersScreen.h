#pragma once
#include "Codes/GameScreen.h"
#include "framework/Games/Listeners.h"

namespace tadpole {

// A game screen with two toggle groups, each armed by its own picker (`color0`
// for the first mechanic of the row, `Color0` for the second): clicking one
// picker disarms the other group, so only the group whose picker was clicked
// last answers. Further mechanics of the row (a counting drag) need no picker.
// Restart leaves the armed group armed.
class RivalPickersScreen : public GameScreen {
  public:
    using GameScreen::GameScreen;

  protected:
    void InitGame() override;

  private:
    Listeners listeners;
};

}  // namespace tadpole
