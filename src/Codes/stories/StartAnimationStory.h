#pragma once
#include "Codes/stories/StoryScreen.h"
#include "framework/ElementNeeds.h"

namespace tadpole {

// A story whose trigger `a1` silences the narration and (re)starts the
// animation `mc` from frame 2; what it does after that is content.
class StartAnimationStory : public StoryScreen {
  public:
    static ElementNeeds elements();  // what InitGame looks for
    using StoryScreen::StoryScreen;

  protected:
    void InitGame() override;

  private:
    rt::ClipPtr mc;
};

}  // namespace tadpole
