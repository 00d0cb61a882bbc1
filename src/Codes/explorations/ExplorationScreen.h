#pragma once
#include "Codes/lessons/TitledScreen.h"

namespace tadpole {

// The frame of every exploration screen (`tanmi1`): the title plays,
// `btnReturn` goes back, `btnRestart` runs the variant's Restart after the
// click sound, `btnNext` leads on to the sticker scene and `btnIntro` is
// wired as the variant says.
class ExplorationScreen : public TitledScreen {
  public:
    using TitledScreen::TitledScreen;

  protected:
    void init() override;
};

}  // namespace tadpole
