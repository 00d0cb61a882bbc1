#pragma once
#include "Codes/games/GameScreen.h"
#include "framework/Games/Listeners.h"

namespace tadpole {

// A game screen that shows rather than asks: tapping `btn0` reveals `mc0` and
// plays the clip `mc` from its second frame. Nothing is judged, so the check
// button shows no feedback; restart hides `mc0` and puts `mc` back on frame 1.
class RevealDemoScreen : public GameScreen {
  public:
    using GameScreen::GameScreen;
    static ElementNeeds elements();

  protected:
    void InitGame() override;
    void Restart() override;
    void Check() override {}

  private:
    rt::ClipPtr mc;
    rt::DisplayObjectPtr mc0;
    Listeners listeners;
};

}  // namespace tadpole
