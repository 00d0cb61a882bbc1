#pragma once
#include "Codes/StoryScreen.h"
#include "framework/Base.h"
#include "framework/Games/Listeners.h"

namespace tadpole {

// The frame of every exploration screen (`tanmi1`): the title plays,
// `btnReturn` goes back, `btnRestart` runs the variant's Restart after the
// click sound, `btnNext` leads on to the sticker scene and `btnIntro` is
// wired as the variant says.
class ExplorationScreen : public Base {
  public:
    explicit ExplorationScreen(IntroWiring intro, std::string problem = "");

  protected:
    void init() override;
    virtual void InitGame() {}
    virtual void Restart() {}

    Listeners listeners;

  private:
    IntroWiring intro_;
    std::string problem_;
};

}  // namespace tadpole
