#include "Codes/RivalPickersScreen.h"

#include "runtime/events/Event.h"

namespace tadpole {

void RivalPickersScreen::InitGame() {
    GameScreen::InitGame();
    if (games.size() < 2) return;  // inert: the frame has named what is wrong
    // The group's own listener arms it; this one only disarms its rival.
    const auto disarmOnClick = [this](const char* picker, std::size_t rival) {
        listeners.add(childByName(picker), rt::events::Click,
                      [this, rival](rt::Event&) { games[rival]->Disarm(); });
    };
    disarmOnClick("color0", 1);
    disarmOnClick("Color0", 0);
}

}  // namespace tadpole
