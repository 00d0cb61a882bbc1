#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/audio/Audio.h"
#include "runtime/host/Player.h"
#include "runtime/render/SoftwareRenderer.h"

namespace rt {

// The headless host: virtual clock, null audio device, software renderer, and
// pointer actions addressed to elements by path. Tests use it as a library;
// `tadpole --headless --script` drives it from a scenario file.
//
// The constructor makes its runtime current, starts the player and runs the
// clock's posted tasks, so the launcher has arrived (and its root class has
// started) before the first action; time has not moved and no frame has ticked.
// Each action runs with this harness's runtime current, so two harnesses alive
// at once do not mix their services.
class Harness {
  public:
    explicit Harness(PlayerOptions options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Runtime& runtime() { return rt_; }
    Stage& stage() { return *rt_.stage; }
    bool started() const { return started_; }

    // A PATH is names joined by '/'; each is an instance name, or a movie's
    // name ("game1") for the movie's root clip, matched by a depth-first
    // search from the topmost child down, starting where the previous name
    // matched (the stage for the first). Where one container holds several
    // children of the name, the match is the bottom-most, as childByName.
    // find() is the first match; eachMatch() calls `visit` on each in order
    // until it returns true (and then returns true).
    DisplayObjectPtr find(const std::string& path) const;
    bool eachMatch(const std::string& path,
                   const std::function<bool(const DisplayObjectPtr&)>& visit) const;
    // A stage point where the object is really hit: its drawn shape, not covered.
    // Tried on ever finer grids over its bounds, up to `finestGrid` points a
    // side (fewer answer sooner that a covered object cannot be hit).
    std::optional<Point> hitPoint(const DisplayObject& object, int finestGrid = 65) const;

    // Each acts on the first match of the path that can be hit, and returns
    // false (saying why in lastError()) when there is no match or none can be hit.
    bool click(const std::string& path);
    bool press(const std::string& path);
    bool release(const std::string& path);
    void move(Point p);
    bool drag(const std::string& path, const std::string& toPath);
    bool drag(const std::string& path, Point to);
    // A key by name as the window host hands it on ("Space", "Return",
    // "Ctrl+Q"): pressed, let go, or both; then the posted work runs.
    void key(const std::string& name, bool down, bool up);
    void waitMs(double ms);
    void waitFrames(int n);
    // Renders the stage (at its own size when width or height is 0) to a PNG.
    bool shot(const std::string& file, int width = 0, int height = 0);
    const std::string& lastError() const { return error_; }

  private:
    // The element at `path` and a point where it is hit, or false with error_ set.
    bool target(const std::string& path, Point& at);
    // Moves to a point where the element is hit, then presses and/or releases there.
    bool pointerAt(const std::string& path, bool down, bool up);
    bool dragFrom(const std::string& path, Point to);

    Runtime rt_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<HostControl> host_;
    SoftwareRenderer renderer_;
    bool started_ = false;
    std::string error_;
};

// Runs a scenario script (docs/scenarios.md); 0 when every line ran and every
// expect held, 1 at the first failing line (written to `err` as
// "SCRIPT:LINE: TEXT: WHY"), 2 when the harness did not start (its trace is
// written to `err`).
// The scenario lines of the access modes and the lock (docs/scenarios.md):
// key, switch, select, set, wait highlight, wait scan, expect highlight,
// expect no quit. Null when the line is none of them, else "" when it held
// or why not.
std::optional<std::string> accessCommand(Harness& harness, const std::vector<std::string>& words);

int runScript(Harness& harness, std::istream& script, std::ostream& err,
              const std::string& scriptName = "script");

}  // namespace rt
