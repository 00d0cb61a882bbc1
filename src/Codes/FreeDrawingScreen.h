#pragma once
#include "Codes/GameScreen.h"

namespace tadpole {

// A game screen for drawing freely on its board: nothing is judged, so the
// check button is given no behaviour, while restart still clears the drawing.
class FreeDrawingScreen : public GameScreen {
  public:
    using GameScreen::GameScreen;

  protected:
    bool judges() const override { return false; }
    void Restart() override;
};

}  // namespace tadpole
