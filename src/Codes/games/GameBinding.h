#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Codes/games/MechanicUse.h"
#include "Codes/games/Variants.h"
#include "Codes/lessons/ScreenBorrow.h"

namespace tadpole {

// What the binding found out about a game movie before its screen exists: the
// row it plays (its lesson set's, or the one its params borrow) and, per
// mechanic, the maker holding the key read from its params.
struct GameBinding {
    int kind = 1;                          // game<kind>
    int set = 0;                           // 0: the lesson set is unknown
    const GameVariant* variant = nullptr;  // null: no row to play
    std::vector<MechanicUse::Maker> makers;
    std::string problem;    // what is wrong with the row or the keys, "" when sound
    std::string movieFile;  // for trace lines
};

// The standard buttons of the bound screen: those of the class it plays. A
// row borrowed from another set's screen of the same kind brings that class's
// buttons, its next button too (set 18's game4 leads on to a game5); any other
// screen has its lesson set's.
StandardButtons gameButtons(const GameBinding& binding);

// Binds game<kind> of lesson set `set` (0: unknown, then nothing is bound).
GameBinding bindGame(int set, int kind, const nlohmann::json& params, std::string movieFile);

// Reads and checks each mechanic's key from params, in order; at the first
// problem (left in `problem`) no maker is kept.
std::vector<MechanicUse::Maker> prepareMechanics(const std::vector<MechanicUse>& mechanics,
                                                 const nlohmann::json& params,
                                                 std::string& problem);

// The params fields the mechanics read, each once, in order. Reading stops
// inside a mechanic at its first bad field, so with a bad key the list may
// lack a later field of that mechanic.
std::vector<std::string> paramsAsked(const std::vector<MechanicUse>& mechanics,
                                     const nlohmann::json& params);

// Every element the mechanics need, each named once, and their names for trace
// lines ("Click_ShowPicV2 + Click_ShowPicV2").
ElementNeeds elementsOf(const std::vector<MechanicUse>& mechanics);
std::string namesOf(const std::vector<MechanicUse>& mechanics);

// The mechanics created on `screen` with the keys read at binding. When a key
// was bad (`keyProblem`) or an element is missing, `report` hears one line
// saying what makes the task inert, and none is created.
std::vector<std::unique_ptr<GameTask>> startMechanics(
    rt::Clip& screen, const std::vector<MechanicUse>& mechanics,
    const std::vector<MechanicUse::Maker>& makers, const std::string& keyProblem,
    const std::function<void(const std::string&)>& report);

// Every element the bound screen finds by name, with the frames it needs: the
// standard buttons of its place in the chain first, then the row's. The
// screen looks up exactly these; elementsNeeded is the list a content
// checker reads.
ElementNeeds screenElements(const GameBinding& binding);
std::vector<ElementNeed> elementsNeeded(const GameBinding& binding);

}  // namespace tadpole
