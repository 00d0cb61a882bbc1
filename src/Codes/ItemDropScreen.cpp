/*
 * Connects numbered items and their targets to the drag helper, which reports each drop by item
 * index to the subclass's Dropped.
 */
#include "Codes/ItemDropScreen.h"

#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

bool ItemDropScreen::InitDrop(int items, int targets, const std::string& task) {
    drag_.Init(elements("a", 1, items), [this](std::size_t i) { Dropped(i); });
    targets_ = elements("b", 1, targets);
    return allFound(task);
}

void ItemDropScreen::Restart() {
    rt::runtime().sound.stopAll();
    drag_.PutBack();
}

}  // namespace tadpole
