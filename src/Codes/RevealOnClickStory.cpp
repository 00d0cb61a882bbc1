/*
 * Shows one picture at a time: a click on a trigger hides all pictures, shows the one with the
 * same number and starts the narration. InitGame must fill pictures before a click can use them.
 */
#include "Codes/RevealOnClickStory.h"

#include "framework/Common.h"
#include "framework/Elements.h"
#include "runtime/events/Event.h"

namespace tadpole {

void RevealOnClickStory::InitGame() {
    wireRestart();
    for (int n = 1; n <= kTriggers; ++n) {
        // Missing pictures are stored as null to keep picture n at n - 1; with b2 left out, a3
        // would show b4.
        pictures.push_back(findElement(*this, "b" + std::to_string(n)));
        listeners.add(findElement(*this, "a" + std::to_string(n)), rt::events::Click,
                      [this, n](rt::Event&) { Reveal(n); });
    }
    HidePictures();
}

void RevealOnClickStory::Reveal(int n) {
    HidePictures();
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
