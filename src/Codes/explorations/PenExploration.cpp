/*
 * Leaves the pen, pots and regions to the shared colouring, started with fixed options, and adds
 * the set's buttons, a held timeline and one trace line naming all missing elements.
 */
#include "Codes/explorations/PenExploration.h"

#include "framework/Elements.h"

namespace tadpole {

PenExploration::PenExploration() : ExplorationScreen(LessonIndex::buttons(kSet, "tanmi1"), "") {}

PenColouring::Options PenExploration::options() {
    return {.pots = kPots, .regions = kRegions, .marker = false, .restartSilences = true};
}

void PenExploration::InitGame() {
    stop();
    const auto missing = colouring_.Init(*this, options());
    if (missing.empty()) return;
    std::string names;
    for (const auto& n : missing) names += (names.empty() ? "" : ", ") + n;
    contentProblem(*this, "missing element " + names + "; the pen colouring works without them");
}

}  // namespace tadpole
