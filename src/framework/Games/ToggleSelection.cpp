/*
 * Turns a run of numbered clips into pictures that a click flips between two frames, and counts
 * how many show the jump frame. InitPictures finds the clips and wires their clicks, and
 * OnPictureClick lets the colour gate decide whether a click counts. The frame a clip shows is the
 * only record of its mark, so Restart and MarkedCount need no flag beside it.
 */
#include "framework/Games/ToggleSelection.h"

#include <algorithm>

#include "framework/Elements.h"
#include "framework/FoundElements.h"

namespace tadpole {

ElementNeeds ToggleSelection::elements(const std::string& btnName, int first, int count,
                                       int defaultFrame, int jumpFrame) {
    ElementNeeds needs;
    needs.add(ElementRun{.prefix = btnName, .first = first, .count = std::max(count, 0)},
              std::max(defaultFrame, jumpFrame));
    return needs;
}

void ToggleSelection::InitPictures(const std::string& btnName, int first, int count,
                                   int defaultFrame, int jumpFrame, rt::Clip* c,
                                   const rt::DisplayObjectPtr& colourPicker) {
    // Listeners from an earlier call go first, or a picture wired twice would flip there and back
    // on one click.
    listeners.clear();
    container = c;
    btnDefaultFrame = defaultFrame;
    btnJumpFrame = jumpFrame;
    // Sized before the lookup so that slot i stands for picture first + i even when some are
    // missing: with first 3, picture 5 is slot 2.
    btns.assign(static_cast<std::size_t>(std::max(count, 0)), nullptr);
    gate.Install(colourPicker, container, btnName + " pictures", "marking pictures");
    if (!container) return;
    if (defaultFrame == jumpFrame)
        contentProblem(*container, btnName + " pictures: default and jump frame are both " +
                                       std::to_string(defaultFrame) + ", a click shows nothing");
    const FoundElements found(*container, elements(btnName, first, count, defaultFrame, jumpFrame));
    found.report(*container);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        auto btn = found.clip(btnName + std::to_string(first + static_cast<int>(i)));
        if (!btn) continue;
        const int needed = std::max(defaultFrame, jumpFrame);
        if (btn->totalFrames() < needed)
            contentProblem(*btn,
                           "picture " + btn->name() + " has no frame " + std::to_string(needed));
        rt::Clip* self = btn.get();
        listeners.add(btn, rt::events::Click, [this, self](rt::Event&) { OnPictureClick(*self); });
        btns[i] = std::move(btn);
    }
}

void ToggleSelection::OnPictureClick(rt::Clip& btn) {
    if (!gate.Admits()) return;
    // A frame other than the two (left by the content) counts as marked, so a
    // click always brings the picture back to the pair.
    btn.gotoAndStop(btn.currentFrame() == btnDefaultFrame ? btnJumpFrame : btnDefaultFrame);
}

void ToggleSelection::Restart() {
    for (auto& btn : btns)
        if (btn) btn->gotoAndStop(btnDefaultFrame);
}

int ToggleSelection::MarkedCount() const {
    // A picture on a third frame is not counted here, although a click treats it as marked and
    // sends it to the default frame.
    return static_cast<int>(std::count_if(btns.begin(), btns.end(), [this](const rt::ClipPtr& b) {
        return b && b->currentFrame() == btnJumpFrame;
    }));
}

}  // namespace tadpole
