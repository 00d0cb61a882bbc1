/*
 * Reveals line segments as dots are clicked in order, once a colour gate is open. Two paths handle
 * a tap: a listener on each dot lets the gate answer early taps, while OnNextClicked advances
 * crtIndex and shows pieces.
 */
#include "framework/Games/Click_ShowPicV2.h"

#include <algorithm>

namespace tadpole {

void Click_ShowPicV2::Init(const std::string& btnName, const std::string& lineName, int btnCount,
                           int lineCount, int btnStartIndex, int lineStartIndex, rt::Clip* c,
                           const rt::DisplayObjectPtr& colourPicker) {
    InitElements(elements(btnName, lineName, btnCount, lineCount, btnStartIndex, lineStartIndex),
                 btnName, lineName, btnCount, lineCount, btnStartIndex, lineStartIndex, c);
    gate.Install(colourPicker, container, "Click_ShowPicV2 " + btnName, "joining the dots");
    // Any dot tapped too early is answered, not only the one next in order.
    for (const auto& dot : btns)
        listeners.add(dot, rt::events::Click, [this](rt::Event&) { gate.Admits(); });
    Restart();
}

void Click_ShowPicV2::OnNextClicked(rt::DisplayObject&) {
    // Asks IsOpen, not Admits, because the listener from Init already gives the reminder for this
    // tap.
    if (!gate.IsOpen()) return;
    if (crtIndex == 0) {
        crtIndex = 1;  // the first dot only starts the line
        return;
    }
    // With 2 pieces, index 1 shows piece 0, index 2 shows piece 1, and index 3 stops here.
    if (crtIndex > PieceCount()) return;
    ShowPiece(crtIndex - 1);
    ++crtIndex;
}

void Click_ShowPicV2::Restart() { HidePieces(); }

bool Click_ShowPicV2::Check() const {
    return std::all_of(mcs.begin(), mcs.end(),
                       [](const rt::DisplayObjectPtr& mc) { return mc && mc->visible(); });
}

}  // namespace tadpole
