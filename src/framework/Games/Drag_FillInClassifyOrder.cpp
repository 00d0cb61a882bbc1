/*
 * Judges slots by the type of the piece in them, so pieces of equal type are interchangeable. Init
 * stores each type on its piece as a property, and Judge first works out one slot per piece, then
 * compares types slot by slot.
 */
#include "framework/Games/Drag_FillInClassifyOrder.h"

namespace tadpole {

namespace {
const char* const kBtnType = "btnType";
}

void Drag_FillInClassifyOrder::Init(const std::string& btnName, const std::string& areaName,
                                    std::vector<int> types, std::vector<int> key, rt::Clip* screen,
                                    int btnCount) {
    ans = std::move(key);
    const std::size_t pieces = btnCount < 0 ? ans.size() : static_cast<std::size_t>(btnCount);
    Setup(btnName, pieces, areaName, ans.size(), screen);
    // A mismatch is only traced: surplus types are ignored and pieces left over get none.
    if (types.size() != pieces)
        Problem("type list has " + std::to_string(types.size()) + " entries for " +
                std::to_string(pieces) + " pieces");
    // A piece without a type matches no slot.
    for (std::size_t i = 0; i < btns.size() && i < types.size(); ++i)
        if (btns[i]) btns[i]->setProp(kBtnType, types[i]);
    Restart();
}

void Drag_FillInClassifyOrder::Restart() { PutPiecesBack(); }

bool Drag_FillInClassifyOrder::Check(const std::vector<int>& key) const {
    return KeyFits(key.size()) && Judge(key);
}

int Drag_FillInClassifyOrder::SlotOf(const rt::DisplayObject& piece) const {
    // An exact fit is looked for first, so a piece sitting on one slot is not credited to another
    // by SlotUnder.
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i] && SitsOn(piece, *areas[i])) return static_cast<int>(i);
    return SlotUnder(piece);
}

bool Drag_FillInClassifyOrder::Judge(const std::vector<int>& key) const {
    std::vector<int> slotOf(btns.size(), -1);
    for (std::size_t k = 0; k < btns.size(); ++k)
        if (btns[k]) slotOf[k] = SlotOf(*btns[k]);
    std::size_t filled = 0;
    for (std::size_t i = 0; i < key.size() && i < areas.size(); ++i) {
        if (key[i] < 0) continue;
        // Only the lowest-numbered piece in the slot is judged there.
        for (std::size_t k = 0; k < btns.size(); ++k) {
            if (slotOf[k] != static_cast<int>(i)) continue;
            ++filled;
            const rt::Value& type = btns[k]->prop(kBtnType);
            if (!type.isNumber() || type.asInt() != key[i]) return false;
            break;
        }
    }
    // Each judged slot counts one piece at most, so three pieces need three judged slots. Two
    // pieces sharing a slot, or one lying outside, leave the count at two and the check fails.
    return filled >= btns.size();
}

}  // namespace tadpole
