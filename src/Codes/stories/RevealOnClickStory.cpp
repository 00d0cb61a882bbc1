/*
 * Shows one picture at a time, chosen by the trigger clicked, and plays the narration with it.
 * InitGame stores the pictures in trigger order, which lets Reveal find the right one by number.
 * Reveal and Restart both start by hiding them all.
 */
#include "Codes/stories/RevealOnClickStory.h"

#include "framework/Common.h"
#include "framework/ElementNeeds.h"
#include "framework/FoundElements.h"
#include "runtime/events/Event.h"

namespace tadpole {

namespace {

const ElementRun triggers{.prefix = "a", .first = 1, .count = RevealOnClickStory::kTriggers};
const ElementRun shown{.prefix = "b", .first = 1, .count = RevealOnClickStory::kTriggers};

}  // namespace

ElementNeeds RevealOnClickStory::elements() {
    ElementNeeds needs;
    needs.add(triggers, ElementKind::Any);
    needs.add(shown, ElementKind::Any);
    return needs;
}

void RevealOnClickStory::InitGame() {
    wireRestart();
    const FoundElements found(*this, elements());
    found.report(*this);
    for (int i = 0; i < kTriggers; ++i) {
        // A missing picture still takes its place in the list, so a3 goes on matching b3.
        pictures.push_back(found.element(shown.name(i)));
        listeners.add(found.element(triggers.name(i)), rt::events::Click,
                      [this, i](rt::Event&) { Reveal(i + 1); });
    }
    HidePictures();
}

void RevealOnClickStory::Reveal(int n) {
    HidePictures();
    // Numbers start at 1: a click on a2 calls Reveal(2), which shows pictures[1].
    if (auto& b = pictures[static_cast<std::size_t>(n - 1)]) b->setVisible(true);
    // Every trigger tells the same narration; only the picture differs.
    common.PlayGameSd(true, Common::lbQingjing, 1);
}

void RevealOnClickStory::HidePictures() {
    for (auto& b : pictures)
        if (b) b->setVisible(false);
}

void RevealOnClickStory::Restart() {
    HidePictures();
    common.PlayGameSd(false);
}

}  // namespace tadpole
