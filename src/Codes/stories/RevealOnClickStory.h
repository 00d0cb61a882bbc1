#pragma once
#include <vector>

#include "Codes/stories/StoryScreen.h"
#include "framework/ElementNeeds.h"

namespace tadpole {

// A story with three triggers `a1` … `a3`: each shows its own picture
// `b<n>` alone and starts the story's narration from its beginning.
class RevealOnClickStory : public StoryScreen {
  public:
    using StoryScreen::StoryScreen;

    static constexpr int kTriggers = 3;
    static ElementNeeds elements();  // what InitGame looks for

  protected:
    void InitGame() override;
    void Restart() override;

  private:
    void Reveal(int n);
    void HidePictures();

    std::vector<rt::DisplayObjectPtr> pictures;  // b1 … b3
};

}  // namespace tadpole
