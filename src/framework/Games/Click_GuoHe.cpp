/*
 * Moves one element along a row of stones as they are clicked and shows a path piece at each step.
 * Init looks the elements up through the base class, stores the mover's start in its `pos`
 * property and then calls Restart, which reads it back. Clicks arrive in OnNextClicked, and Check
 * compares the mover's position with the last entry of btns.
 */
#include "framework/Games/Click_GuoHe.h"

namespace tadpole {

ElementNeeds Click_GuoHe::elements(const std::string& btnName, const std::string& lineName,
                                   const std::string& mcName, int btnCount, int lineCount,
                                   int btnStartIndex, int lineStartIndex) {
    ElementNeeds needs = RevealInOrder::elements(btnName, lineName, btnCount, lineCount,
                                                 btnStartIndex, lineStartIndex);
    needs.add(mcName, ElementKind::Any);
    return needs;
}

void Click_GuoHe::Init(const std::string& btnName, const std::string& lineName,
                       const std::string& mcName, int btnCount, int lineCount, int btnStartIndex,
                       int lineStartIndex, rt::Clip* c) {
    const auto found = InitElements(
        elements(btnName, lineName, mcName, btnCount, lineCount, btnStartIndex, lineStartIndex),
        btnName, lineName, btnCount, lineCount, btnStartIndex, lineStartIndex, c);
    // Stays null when the lookup yields nothing; stones can then still reveal pieces, but Check is
    // false.
    mcMove = found ? found->element(mcName) : nullptr;
    if (mcMove) mcMove->setProp("pos", rt::Point{mcMove->x(), mcMove->y()});
    Restart();
}

void Click_GuoHe::OnNextClicked(rt::DisplayObject& stone) {
    if (mcMove) mcMove->setPosition(stone.x(), stone.y());
    // Stones past the last piece still take the mover (showing nothing), so a
    // path with fewer pieces than stones can be walked to its end.
    ShowPiece(crtIndex);
    ++crtIndex;
}

void Click_GuoHe::Restart() {
    HidePieces();
    if (mcMove) {
        const rt::Point start = mcMove->prop("pos").asPoint();
        mcMove->setPosition(start.x, start.y);
    }
}

bool Click_GuoHe::Check() const {
    if (btns.empty() || !btns.back() || !mcMove) return false;
    // Exact equality works because OnNextClicked hands the mover the stone's own x and y.
    return mcMove->x() == btns.back()->x() && mcMove->y() == btns.back()->y();
}

}  // namespace tadpole
