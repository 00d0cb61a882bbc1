#pragma once
#include <vector>

#include "Codes/stories/StoryScreen.h"
#include "framework/ElementNeeds.h"
#include "framework/Games/ReleaseWatch.h"
#include "runtime/display/Geometry.h"

namespace tadpole {

// A story whose pieces `a1` … `a5` the child drags about freely; restart puts
// them back where they stood when the screen opened. The positions are
// recorded once: a looping story must not overwrite them at every loop.
class DraggablePiecesStory : public StoryScreen {
  public:
    using StoryScreen::StoryScreen;
    ~DraggablePiecesStory() override;

    static constexpr int kPieces = 5;
    static ElementNeeds elements();  // what InitGame looks for

  protected:
    void InitGame() override;
    void Restart() override;

  private:
    void Grab(const rt::DisplayObjectPtr& piece);
    void LetGo();

    std::vector<rt::DisplayObjectPtr> pieces;
    std::vector<rt::Point> starts;
    std::weak_ptr<rt::DisplayObject> held;
    ReleaseWatch release;
};

}  // namespace tadpole
