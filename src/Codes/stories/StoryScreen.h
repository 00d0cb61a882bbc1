#pragma once
#include "Codes/lessons/TitledScreen.h"

namespace tadpole {

// The story screen (`qingjing`): the title plays, `btnReturn` goes back to the
// menu and `btnIntro` is wired as the row says. A plain story adds nothing;
// the families with interaction derive from it.
class StoryScreen : public TitledScreen {
  public:
    using TitledScreen::TitledScreen;

  protected:
    void init() override;
    // For the families with a restart button.
    void wireRestart();
};

}  // namespace tadpole
