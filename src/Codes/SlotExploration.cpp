#include "Codes/SlotExploration.h"

#include "framework/Elements.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

SlotExploration::SlotExploration(std::vector<int> k, std::string problem)
    : ExplorationScreen(LessonIndex::buttons(kSet, "tanmi1").intro, std::move(problem)),
      key(std::move(k)) {}

void SlotExploration::InitGame() {
    AddBtnEvent(findClip(*this, "btnCheck"), [this] { Check(); });
    // Without a sound key the pieces still move; only the check stays silent.
    game.Init("btn", "area", key.empty() ? std::vector<int>(kSlots, -1) : key, this);
}

void SlotExploration::Check() {
    if (key.empty()) return;  // broken content is not the child's fault
    ShowCheer(game.Check());
}

void SlotExploration::Restart() {
    rt::runtime().sound.stopAll();
    game.Restart();
}

}  // namespace tadpole
