#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/access/PlayerSettings.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"

namespace rt {

// What both hosts do to start: point the runtime at a content root, make the
// stage from the launcher movie's stage settings and load the launcher into it.
struct PlayerOptions {
    std::filesystem::path contentRoot;
    std::string launcher = "index.movie";
    std::uint64_t seed = 1;
    // Registers the code classes content can bind to (the app's screens).
    std::function<void(ClassRegistry&)> registerClasses;
    // Runs once the stage exists, before the launcher loads: what the app
    // itself listens for on the stage.
    std::function<void(Runtime&)> prepareStage = {};
    // Notes in the trace's output too: every path loaded or played and every
    // optional element the content leaves out.
    bool verbose = false;
    // The access mode, the lock and the volume; their files' bad lines are traced at start.
    PlayerSettings settings = {};
};

// Sets the content root, seed and classes on the runtime, reads the launcher's
// stage, creates rt.stage and starts loading the launcher; false (with a trace
// line) when the launcher cannot be read.
bool startPlayer(Runtime& rt, const PlayerOptions& options);

}  // namespace rt
