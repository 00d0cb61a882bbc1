#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "Codes/stories/StoryScreen.h"
#include "framework/ElementNeeds.h"

namespace tadpole {

enum class StoryFamily { Plain, DraggablePieces, RevealOnClick, StartAnimation };

// One lesson set's story screen: its family. How `btnIntro` is wired is the
// lesson index's (LessonIndex::buttons).
struct StoryRow {
    int set = 0;
    StoryFamily family = StoryFamily::Plain;
};

class StoryRows {
  public:
    static const std::vector<StoryRow>& rows();
    static const StoryRow* find(int set);
    // The elements the row's family looks for (none for a plain story).
    static ElementNeeds elements(const StoryRow& row);
    // The screen for a story movie of lesson set `set` (0: unknown) with its
    // params. A set without a row of its own plays the row its params borrow;
    // with none, a plain story with the silence toggle, and the trace says so.
    static std::shared_ptr<Base> make(int set, const nlohmann::json& params);
};

}  // namespace tadpole
