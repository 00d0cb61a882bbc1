#pragma once
#include "Codes/games/GameScreen.h"

namespace tadpole {

// A game screen for drawing freely on its board: nothing is judged (the lesson
// index leaves its check button without behaviour), while restart still
// clears the drawing.
class FreeDrawingScreen : public GameScreen {
  public:
    using GameScreen::GameScreen;

  protected:
    void Restart() override;
};

}  // namespace tadpole
