/*
 * Joins the item dragging to a screen's numbered elements: one set of counts decides both what is
 * declared as needed and what InitDrop fetches. Drops then reach the subclass by index.
 */
#include "Codes/practice/ItemDropScreen.h"

#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

ElementRun itemRun(ItemDropScreen::Counts c) {
    return {.prefix = "a", .first = 1, .count = c.items};
}
ElementRun targetRun(ItemDropScreen::Counts c) {
    return {.prefix = "b", .first = 1, .count = c.targets};
}

}  // namespace

ElementNeeds ItemDropScreen::elements(Counts counts) {
    ElementNeeds needs;
    needs.add(itemRun(counts));
    if (counts.targetsCatchByBox)
        needs.addDropPlaces(targetRun(counts));
    else
        needs.add(targetRun(counts));
    return needs;
}

void ItemDropScreen::InitDrop(const std::string& task) {
    const FoundElements found = lookUp(elements(counts_), task);
    // The index counts from 0 while the names count from 1, so dropping a3 calls Dropped(2).
    drag_.Init(found.clips(itemRun(counts_)), [this](std::size_t i) { Dropped(i); });
    targets_ = found.clips(targetRun(counts_));
}

void ItemDropScreen::Restart() {
    rt::runtime().sound.stopAll();
    drag_.PutBack();
}

}  // namespace tadpole
