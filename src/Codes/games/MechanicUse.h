#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Codes/lessons/GameTask.h"
#include "Codes/lessons/KeyReader.h"
#include "framework/ElementNeeds.h"

namespace rt {
class Clip;
}

namespace tadpole {

class FoundElements;

// One mechanic of a row, made from that mechanic's typed options by `use(...)`
// in its family's adapters (Mechanics.h lists them). Everything a mechanic
// brings lives in its adapter: the elements it needs, how its key is read and
// checked, and how it is created on the screen.
struct MechanicUse {
    std::string name;  // the mechanic's class, for trace lines and docs
    // What the mechanic looks up (its own declaration) and what the adapter
    // looks up for it (a picker): the content checker reads exactly this.
    ElementNeeds elements;
    // Creates the mechanic on its screen with the key read at binding; the
    // adapter takes what it hands the mechanic from `found`, the screen's
    // elements as the row declares them.
    using Maker =
        std::function<std::unique_ptr<GameTask>(rt::Clip& screen, const FoundElements& found)>;
    // Reads and checks the mechanic's key; an empty maker when the reader
    // holds a problem.
    std::function<Maker(KeyReader& keys)> prepare;
};

}  // namespace tadpole
