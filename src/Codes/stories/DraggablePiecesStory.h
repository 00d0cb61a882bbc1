#pragma once
#include <vector>

#include "Codes/stories/StoryScreen.h"
#include "framework/ElementNeeds.h"
#include "framework/Games/DragHold.h"
#include "runtime/display/Geometry.h"

namespace tadpole {

// A story whose pieces `a1` … `a5` the child drags about freely; restart puts
// them back where they stood when the screen opened. The positions are
// recorded once: a looping story must not overwrite them at every loop.
class DraggablePiecesStory : public StoryScreen {
  public:
    using StoryScreen::StoryScreen;

    static constexpr int kPieces = 5;
    static ElementNeeds elements();  // what InitGame looks for

  protected:
    void InitGame() override;
    void Restart() override;

  private:
    std::vector<rt::DisplayObjectPtr> pieces;
    std::vector<rt::Point> starts;
    DragHold hold;  // the pieces keep their depth when picked up
};

}  // namespace tadpole
