#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Codes/games/MechanicUse.h"
#include "Codes/lessons/LessonIndex.h"

namespace tadpole {

struct GameBinding;

// A game screen with logic of its own (a subclass of GameScreen): how it is
// made, and what it looks up besides the row's mechanics, from the screen's
// own declaration (its static elements()).
struct OwnGameScreen {
    std::function<std::shared_ptr<rt::Clip>(GameBinding&&)> make = {};
    ElementNeeds elements = {};
    explicit operator bool() const { return static_cast<bool>(make); }
};

// One row of the variant table: what the game screen `game<kind>` of a lesson
// set creates, as mechanics in the order the screen creates, resets and
// judges them. Rows are written with named fields:
//   {.set = 2, .kind = 3, .mechanics = {use(LinkSingle4{.count = 10})}}
struct GameVariant {
    int set = 0;
    int kind = 0;  // 1 for game1 ... 7 for game7
    std::vector<MechanicUse> mechanics = {};
    // A screen with logic of its own; empty for the plain frame. It still gets
    // the row's mechanics through its binding.
    OwnGameScreen screen = {};

    // Every element the mechanics and the screen's own logic need, each named once.
    ElementNeeds elements() const;
    // "Link_Single", or "Click_ShowPicV2 + Click_ShowPicV2" for several.
    std::string mechanicNames() const;
};

// The `screen` of a row whose screen has logic of its own: `ownScreen<MyScreen>()`.
template <class Screen>
OwnGameScreen ownScreen() {
    return {.make = [](GameBinding&& b) -> std::shared_ptr<rt::Clip> {
                return std::make_shared<Screen>(std::move(b));
            },
            .elements = Screen::elements()};
}

// The table: lesson sets are added as rows, not as classes.
class VariantTable {
  public:
    static const GameVariant* find(int set, int kind);
    static const std::vector<GameVariant>& rows();
};

}  // namespace tadpole
