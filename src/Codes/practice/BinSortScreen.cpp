/*
 * Runs a sorting screen from key to verdict. InitGame sets up the drag and reads the key into
 * lists_ or counts_, according to the rule. Under the sorted rule Dropped records item numbers in
 * binLists_, which Judge compares with the key; under the other rules Judge measures overlap on
 * stage at that moment.
 */
#include "Codes/practice/BinSortScreen.h"

#include <algorithm>

#include "Codes/lessons/KeyReader.h"

namespace tadpole {

namespace {

constexpr double kShrunkScale = 0.4;

}  // namespace

bool BinSortScreen::ReadKey() {
    KeyReader keys(binding().params);
    const auto bins = static_cast<std::size_t>(options_.bins);
    if (options_.rule == Rule::Sorted) {
        lists_ = keys.intLists("answer", bins);
        // The break below leaves only the inner loop; keys.ok() then ends this one, so the first
        // bad item is the one reported.
        for (std::size_t k = 0; lists_ && keys.ok() && k < bins; ++k)
            for (std::size_t j = 0; j < (*lists_)[k].size(); ++j)
                if (const int n = (*lists_)[k][j]; n < 1 || n > options_.items) {
                    keys.fail(KeyReader::pointer("answer", k, j) + " is " + std::to_string(n) +
                              ", not an item 1.." + std::to_string(options_.items));
                    break;
                }
    } else {
        counts_ = keys.ints("answer", bins);
        if (counts_) entriesWithin(keys, "answer", *counts_, 0, options_.items, "a count");
    }
    if (keys.ok()) return true;
    problem(keys.problem() + "; the check shows nothing");
    // With both keys empty, Judge returns nullopt, so a faulty key never yields right or wrong.
    lists_.reset();
    counts_.reset();
    return false;
}

void BinSortScreen::InitGame() {
    InitDrop("sorting");
    binLists_.assign(Targets().size(), {});
    ReadKey();
    ownTask(true);
}

bool BinSortScreen::Touch(const rt::ClipPtr& item, const rt::ClipPtr& bin) const {
    return item && bin && item->stageBounds().intersects(bin->stageBounds());
}

void BinSortScreen::Dropped(std::size_t i) {
    const auto& item = Items()[i];
    if (options_.rule == Rule::Shrunk) {
        item->setScaleX(kShrunkScale);
        item->setScaleY(kShrunkScale);
    }
    if (options_.rule != Rule::Sorted) return;
    // Only the first bin touched takes the item: entered in two lists it
    // could never be judged right, with nothing on screen saying why.
    for (std::size_t k = 0; k < Targets().size(); ++k)
        if (Touch(item, Targets()[k])) {
            item->setVisible(false);
            // Items are numbered from 1 in the key, so index 0 is entered as 1.
            binLists_[k].push_back(static_cast<int>(i) + 1);
            return;
        }
}

std::optional<bool> BinSortScreen::Judge() {
    if (lists_) {
        for (std::size_t k = 0; k < Targets().size(); ++k) {
            // Sorted copies make drop order irrelevant: 4 then 1 matches a key of [1, 4], while a
            // missing or extra item fails.
            auto got = binLists_[k], want = (*lists_)[k];
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            if (got != want) return false;
        }
        return true;
    }
    if (!counts_) return std::nullopt;
    for (std::size_t k = 0; k < Targets().size(); ++k) {
        const auto touching =
            std::count_if(Items().begin(), Items().end(),
                          [&](const rt::ClipPtr& item) { return Touch(item, Targets()[k]); });
        // An item overlapping two bins counts in both, and a null item in none.
        if (touching != (*counts_)[k]) return false;
    }
    return true;
}

void BinSortScreen::Restart() {
    ItemDropScreen::Restart();
    for (const auto& item : Items())
        if (item) item->setVisible(true);
    // Empties each list but keeps one per bin, since Dropped and Judge index binLists_ by bin.
    for (auto& list : binLists_) list.clear();
}

}  // namespace tadpole
