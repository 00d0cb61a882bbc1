#include "Codes/explorations/SlotExploration.h"

#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

SlotExploration::SlotExploration(std::vector<int> k, std::string problem)
    : ExplorationScreen(LessonIndex::buttons(kSet, "tanmi1"), std::move(problem)),
      key(std::move(k)) {}

namespace {

constexpr const char* kPieces = "btn";
constexpr const char* kSlotNames = "area";

}  // namespace

ElementNeeds SlotExploration::elements() {
    // What the slot dragging looks up.
    return PieceDrag::elements(kPieces, kSlots, kSlotNames, kSlots);
}

void SlotExploration::InitGame() {
    AddBtnEvent(button("btnCheck"), [this] { Check(); });
    // Without a sound key the pieces still move; only the check stays silent.
    game.Init(kPieces, kSlotNames, key.empty() ? std::vector<int>(kSlots, -1) : key, this);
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
