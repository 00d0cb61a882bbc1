#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Codes/games/MechanicUse.h"
#include "Codes/lessons/LessonIndex.h"

namespace tadpole {

struct PracticeBinding;

// A practice screen with logic of its own: how it is made, and the elements
// it looks up, from the screen's own declaration (its static elements()).
struct OwnPracticeScreen {
    std::function<std::shared_ptr<rt::Clip>(PracticeBinding&&)> make = {};
    ElementNeeds elements = {};
    explicit operator bool() const { return static_cast<bool>(make); }
};

// One lesson set's practice screen `baobao`: either the shared mechanics it
// runs (created, reset and judged in order) or a screen with logic of its own.
// Its standard buttons (btnIntro's wiring, whether btnCheck judges) are the
// lesson index's.
struct PracticeRow {
    int set = 0;
    std::vector<MechanicUse> mechanics = {};
    OwnPracticeScreen screen = {};

    ElementNeeds elements() const;
    std::string mechanicNames() const;
};

// What the player found out about a practice movie before its screen exists.
// It plays its lesson set's row, or the one its params borrow
// ("borrow": {"set": 3, "kind": "baobao"}).
struct PracticeBinding {
    // The set whose row and buttons it plays, its own or the borrowed one; 0: unknown.
    int set = 0;
    const PracticeRow* row = nullptr;  // null: no row to play
    std::vector<MechanicUse::Maker> makers;
    nlohmann::json params;  // screens with logic of their own read their keys here
    std::string problem;    // what is wrong with the row or the keys, "" when sound
    std::string movieFile;  // for trace lines
};

class PracticeTable {
  public:
    static const PracticeRow* find(int set);
    static const std::vector<PracticeRow>& rows();
};

PracticeBinding bindPractice(int set, const nlohmann::json& params, std::string movieFile);

// For a content checker: the standard buttons, then what the row's mechanics
// or its own screen look up.
std::vector<ElementNeed> practiceElementsNeeded(const PracticeBinding& binding);

}  // namespace tadpole
