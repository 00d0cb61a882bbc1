/*
 * Lets a list of elements be clicked in sequence only, and hides or shows a second list of pieces.
 * InitElements fills both lists and tags each clickable element with its position; OnClick
 * compares that tag with crtIndex and passes a match to the mechanic's OnNextClicked. Nothing here
 * advances crtIndex, so the mechanic has to do it.
 */
#include "framework/Games/RevealInOrder.h"

#include <algorithm>

namespace tadpole {

namespace {

ElementRun numbered(const std::string& prefix, int first, int count) {
    // A negative count becomes an empty run.
    return {.prefix = prefix, .first = first, .count = std::max(count, 0)};
}

}  // namespace

ElementNeeds RevealInOrder::elements(const std::string& btnName, const std::string& lineName,
                                     int btnCount, int lineCount, int btnStartIndex,
                                     int lineStartIndex) {
    ElementNeeds needs;
    needs.add(numbered(btnName, btnStartIndex, btnCount), ElementKind::Any);
    needs.add(numbered(lineName, lineStartIndex, lineCount), ElementKind::Any);
    return needs;
}

std::optional<FoundElements> RevealInOrder::InitElements(const ElementNeeds& needs,
                                                         const std::string& btnName,
                                                         const std::string& lineName, int btnCount,
                                                         int lineCount, int btnStartIndex,
                                                         int lineStartIndex, rt::Clip* c) {
    // Old handlers go first, so a repeated set-up does not make one click count twice.
    listeners.clear();
    container = c;
    btns.clear();
    mcs.clear();
    if (!container) return std::nullopt;
    FoundElements found(*container, needs);
    found.report(*container);
    btns = found.elements(numbered(btnName, btnStartIndex, btnCount));
    mcs = found.elements(numbered(lineName, lineStartIndex, lineCount));
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (!btns[i]) continue;
        // The position in the list, not the number in the name: with btnStartIndex 1, the element
        // numbered 1 gets index 0.
        btns[i]->setProp("index", static_cast<int>(i));
        rt::DisplayObject* self = btns[i].get();
        listeners.add(btns[i], rt::events::Click, [this, self](rt::Event&) { OnClick(*self); });
    }
    return found;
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
    // Out-of-range numbers and missing pieces are ignored, so callers need not check whether there
    // are fewer pieces than clicks.
    if (i >= 0 && i < PieceCount() && mcs[static_cast<std::size_t>(i)])
        mcs[static_cast<std::size_t>(i)]->setVisible(true);
}

}  // namespace tadpole
