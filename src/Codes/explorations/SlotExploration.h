#pragma once
#include <string>
#include <vector>

#include "Codes/explorations/ExplorationScreen.h"
#include "framework/ElementNeeds.h"
#include "framework/Games/Drag_Fill.h"

namespace tadpole {

// The exploration judged as a task: the pieces `btn0` … `btn2` are dragged
// onto the slots `area0` … `area2` and `btnCheck` answers with a cheer or a
// fail. The key (params `answer`: the piece each slot must hold) is read when
// the movie is bound; a bad key leaves the drag working and the check silent.
class SlotExploration : public ExplorationScreen {
  public:
    static constexpr int kSet = 19;  // the lesson set whose class this is
    static constexpr int kSlots = 3;
    static ElementNeeds elements();  // what InitGame looks for
    SlotExploration(std::vector<int> key, std::string problem);

  protected:
    void InitGame() override;
    void Restart() override;
    void Check();

  private:
    std::vector<int> key;
    Drag_Fill game;
};

}  // namespace tadpole
