#pragma once
#include "runtime/host/Player.h"

namespace rt {

struct WindowOptions {
    bool windowed = false;
    int windowWidth = 0, windowHeight = 0;  // 0: the stage size (windowed) or the display
};

// Opens the SDL window and audio, starts the player and runs the loop until
// quit. Returns the process exit code.
int runWindow(const PlayerOptions& player, const WindowOptions& window);

}  // namespace rt
