/*
 * Starts the pen colouring on this screen, with the intro wiring taken from the lesson set's
 * buttons. Elements that colouring_.Init reports as missing are joined into one content message,
 * and the screen carries on.
 */
#include "Codes/PenExploration.h"

#include "framework/Elements.h"

namespace tadpole {

PenExploration::PenExploration()
    : ExplorationScreen(LessonIndex::buttons(kSet, "tanmi1").intro, "") {}

void PenExploration::InitGame() {
    stop();
    const auto missing = colouring_.Init(
        *this, {.pots = kPots, .regions = kRegions, .marker = false, .restartSilences = true});
    if (missing.empty()) return;
    std::string names;
    for (const auto& n : missing) names += (names.empty() ? "" : ", ") + n;
    contentProblem(*this, "missing element " + names + "; the pen colouring works without them");
}

}  // namespace tadpole
