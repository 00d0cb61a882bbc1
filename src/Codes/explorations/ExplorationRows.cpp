/*
 * Chooses the exploration screen for a lesson set, after resolving any borrowed row. The slot and
 * pen sets have classes of their own, other sets go through the hot-spot table, and a set with no
 * match gets a plain screen with a problem message.
 */
#include "Codes/explorations/ExplorationRows.h"

#include "Codes/explorations/HotSpotExploration.h"
#include "Codes/explorations/PenExploration.h"
#include "Codes/explorations/SlotExploration.h"
#include "Codes/lessons/KeyReader.h"
#include "Codes/lessons/ScreenBorrow.h"

namespace tadpole {

namespace {

// The key needs kSlots entries, each from 0 to kSlots - 1. If it fails, an empty key is passed,
// which leaves the pieces movable but the check silent.
std::shared_ptr<Base> slots(const nlohmann::json& params) {
    KeyReader keys(params);
    auto key = keys.ints("answer", SlotExploration::kSlots);
    if (key) entriesWithin(keys, "answer", *key, 0, SlotExploration::kSlots - 1, "a piece");
    if (!keys.ok())
        return std::make_shared<SlotExploration>(std::vector<int>{},
                                                 keys.problem() + "; the check is silent");
    return std::make_shared<SlotExploration>(*key, "");
}

}  // namespace

std::shared_ptr<Base> ExplorationRows::make(int set, const nlohmann::json& params) {
    std::string problem;
    // An unknown set skips the borrow lookup, and no message is added for it below.
    const int played = set == 0 ? 0 : playedSet(set, params, "tanmi1", problem);
    if (played == SlotExploration::kSet) return slots(params);
    if (played == PenExploration::kSet) return std::make_shared<PenExploration>();
    if (const HotSpotRow* row = HotSpotRows::find(played))
        return std::make_shared<HotSpotExploration>(*row);
    if (problem.empty() && set != 0)
        problem = "lesson set " + std::to_string(played) + " has no tanmi1 variant";
    if (!problem.empty()) problem += "; only the standard buttons work";
    return std::make_shared<ExplorationScreen>(LessonIndex::buttons(0, "tanmi1"), problem);
}

}  // namespace tadpole
