/*
 * Judges which piece sits on each slot, either by one index per slot or by a list of accepted
 * indices. Init makes one slot per key entry and hands the lookup to the inherited Setup. Both
 * judges call KeyFits before touching a slot, because the slot helpers index areas without a
 * bounds test.
 */
#include "framework/Games/Drag_Fill.h"

#include <algorithm>

namespace tadpole {

void Drag_Fill::Init(const std::string& name, const std::string& areaName, std::vector<int> key,
                     rt::Clip* screen, int btnCount) {
    btnName = name;
    ans = std::move(key);
    // A four-entry key with btnCount 6 gives four slots and six pieces, two of them decoys; with
    // -1 there are four pieces.
    const std::size_t pieces = btnCount < 0 ? ans.size() : static_cast<std::size_t>(btnCount);
    Setup(btnName, pieces, areaName, ans.size(), screen);
    for (std::size_t i = 0; i < ans.size(); ++i) PieceKnown(ans[i], i, true);
    Restart();
}

void Drag_Fill::Restart() { PutPiecesBack(); }

// Stays silent because Init has already traced the stored key's unknown pieces.
bool Drag_Fill::Check() const { return Judge(ans, false); }

bool Drag_Fill::Check(const std::vector<int>& key) const { return Judge(key, true); }

bool Drag_Fill::Judge(const std::vector<int>& key, bool report) const {
    if (!KeyFits(key.size(), report)) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] < 0) continue;
        if (!PieceKnown(key[i], i, report) || !SlotHolds(i, {key[i]})) return false;
    }
    return true;
}

bool Drag_Fill::JudgeLists(const std::vector<std::vector<int>>& key, bool emptyMeansVacant) const {
    if (!KeyFits(key.size(), true)) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // The whole list is checked before the slot: with four pieces, {0, 9} fails even if piece
        // 0 sits there.
        for (int j : key[i])
            if (!PieceKnown(j, i, true)) return false;
        if (key[i].empty()) {
            if (emptyMeansVacant && SlotHoldsAny(i)) return false;
        } else if (!SlotHolds(i, key[i])) {
            return false;
        }
    }
    return true;
}

bool Drag_Fill::SlotHolds(std::size_t slot, const std::vector<int>& pieces) const {
    const auto& area = areas[slot];
    if (!area) return false;
    return std::any_of(pieces.begin(), pieces.end(), [&](int j) {
        if (j < 0 || static_cast<std::size_t>(j) >= btns.size()) return false;
        const auto& piece = btns[static_cast<std::size_t>(j)];
        return piece && SitsOn(*piece, *area);
    });
}

bool Drag_Fill::SlotHoldsAny(std::size_t slot) const {
    const auto& area = areas[slot];
    return area && std::any_of(btns.begin(), btns.end(), [&](const rt::DisplayObjectPtr& piece) {
               return piece && SitsOn(*piece, *area);
           });
}

bool Drag_Fill::PieceKnown(int piece, std::size_t entry, bool report) const {
    // Negative numbers pass here. Judge skips them beforehand, and SlotHolds rejects them when
    // they come from a list.
    if (piece < static_cast<int>(btns.size())) return true;
    if (report)
        Problem("answer key entry " + std::to_string(entry) + " names " + btnName +
                std::to_string(piece) + ", but there are " + std::to_string(btns.size()) +
                " pieces");
    return false;
}

}  // namespace tadpole
