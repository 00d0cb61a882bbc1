/*
 * Combines the verdicts of a screen's tasks into one answer.
 */
#include "Codes/lessons/GameTask.h"

#include <algorithm>

namespace tadpole {

std::optional<bool> judgeInOrder(const std::vector<std::unique_ptr<GameTask>>& tasks) {
    // all_of is true for an empty range, so without this test a screen with no tasks would count
    // as solved.
    if (tasks.empty()) return std::nullopt;
    return std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t->Check(); });
}

}  // namespace tadpole
