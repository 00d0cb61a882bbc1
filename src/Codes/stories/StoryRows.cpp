/*
 * Maps a lesson set number to its story screen. The table pairs sets with families, `elements`
 * asks the family's class what it looks for, and `make` resolves the set, takes its buttons from
 * the lesson index and builds the family's class. A new family needs a case in both switches, or
 * it is treated as plain.
 */
#include "Codes/stories/StoryRows.h"

#include "Codes/lessons/ScreenBorrow.h"
#include "Codes/stories/DraggablePiecesStory.h"
#include "Codes/stories/RevealOnClickStory.h"
#include "Codes/stories/StartAnimationStory.h"

namespace tadpole {

// The table is built once and never changes, so the pointers `find` returns stay valid.
const std::vector<StoryRow>& StoryRows::rows() {
    using enum StoryFamily;
    static const std::vector<StoryRow> table = {
        {.set = 1, .family = Plain},           {.set = 2, .family = Plain},
        {.set = 4, .family = DraggablePieces}, {.set = 6, .family = RevealOnClick},
        {.set = 8, .family = Plain},           {.set = 13, .family = Plain},
        {.set = 19, .family = StartAnimation},
    };
    return table;
}

const StoryRow* StoryRows::find(int set) {
    for (const auto& r : rows())
        if (r.set == set) return &r;
    return nullptr;
}

ElementNeeds StoryRows::elements(const StoryRow& row) {
    switch (row.family) {
        case StoryFamily::DraggablePieces:
            return DraggablePiecesStory::elements();
        case StoryFamily::RevealOnClick:
            return RevealOnClickStory::elements();
        case StoryFamily::StartAnimation:
            return StartAnimationStory::elements();
        case StoryFamily::Plain:
            break;
    }
    return {};
}

std::shared_ptr<Base> StoryRows::make(int set, const nlohmann::json& params) {
    std::string problem;
    // Set 0 skips the borrowing lookup, matches no row and so becomes a plain story with no
    // problem text.
    const int played = set == 0 ? 0 : playedSet(set, params, "qingjing", problem);
    const StoryRow* row = find(played);
    // A problem `playedSet` has already reported is kept rather than replaced.
    if (!row && problem.empty() && set != 0)
        problem = "lesson set " + std::to_string(played) + " has no qingjing variant";
    if (!row) {
        if (!problem.empty()) problem += "; it plays as a plain story";
        StandardButtons plain = LessonIndex::buttons(0, "qingjing");
        plain.intro = IntroWiring::Silence;
        return std::make_shared<StoryScreen>(plain, problem);
    }
    // Uses the row's set, not the requested one: a set 5 that borrows 4 gets set 4's buttons.
    const StandardButtons buttons = LessonIndex::buttons(row->set, "qingjing");
    switch (row->family) {
        case StoryFamily::DraggablePieces:
            return std::make_shared<DraggablePiecesStory>(buttons);
        case StoryFamily::RevealOnClick:
            return std::make_shared<RevealOnClickStory>(buttons);
        case StoryFamily::StartAnimation:
            return std::make_shared<StartAnimationStory>(buttons);
        case StoryFamily::Plain:
            break;
    }
    return std::make_shared<StoryScreen>(buttons);
}

}  // namespace tadpole
