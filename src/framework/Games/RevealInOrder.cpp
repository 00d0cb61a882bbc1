/*
 * Finds numbered elements, gives each button its list position and passes a click on when that
 * position equals crtIndex. InitElements leaves crtIndex and the pieces' visibility as they are;
 * HidePieces resets both. Nothing in this base moves crtIndex forward, so OnNextClicked or other
 * subclass code has to.
 */
#include "framework/Games/RevealInOrder.h"

#include <algorithm>

#include "framework/Elements.h"

namespace tadpole {

namespace {

// Missing elements keep their place as null, so position i stands for number first + i: first 3
// and count 2 give numbers 3 and 4 at positions 0 and 1.
std::vector<rt::DisplayObjectPtr> findNumbered(const rt::Clip& container, const std::string& prefix,
                                               int first, int count) {
    std::vector<rt::DisplayObjectPtr> found;
    for (int i = 0; i < count; ++i)
        found.push_back(findElement(container, prefix + std::to_string(first + i)));
    return found;
}

}  // namespace

void RevealInOrder::InitElements(const std::string& btnName, const std::string& lineName,
                                 int btnCount, int lineCount, int btnStartIndex, int lineStartIndex,
                                 rt::Clip* c) {
    listeners.clear();
    container = c;
    btns.clear();
    mcs.clear();
    if (!container) return;
    btns = findNumbered(*container, btnName, btnStartIndex, std::max(btnCount, 0));
    mcs = findNumbered(*container, lineName, lineStartIndex, std::max(lineCount, 0));
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (!btns[i]) continue;
        // The list position, not the number in the name, because crtIndex counts from 0 whatever
        // btnStartIndex is.
        btns[i]->setProp("index", static_cast<int>(i));
        rt::DisplayObject* self = btns[i].get();
        listeners.add(btns[i], rt::events::Click, [this, self](rt::Event&) { OnClick(*self); });
    }
}

void RevealInOrder::OnClick(rt::DisplayObject& btn) {
    const rt::Value& index = btn.prop("index");
    if (index.isNumber() && index.asInt() == crtIndex) OnNextClicked(btn);
}

void RevealInOrder::HidePieces() {
    crtIndex = 0;
    for (auto& mc : mcs)
        if (mc) mc->setVisible(false);
}

void RevealInOrder::ShowPiece(int i) {
    // An index out of range or a missing piece is passed over.
    if (i >= 0 && i < PieceCount() && mcs[static_cast<std::size_t>(i)])
        mcs[static_cast<std::size_t>(i)]->setVisible(true);
}

}  // namespace tadpole
