#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/access/AccessGuide.h"
#include "runtime/access/HoldToQuit.h"
#include "runtime/access/Overlay.h"
#include "runtime/access/PlayerSettings.h"
#include "runtime/access/Scan.h"
#include "runtime/core/Clock.h"
#include "runtime/events/Event.h"

namespace rt {

struct Runtime;

// The access modes of a player and its lock. Keys, switches and dwell move a
// highlight over the targets of the screen on show and select them; every
// selection becomes the pointer events a hand would make at the target's
// point, so the mechanics and their verdicts are the pointer's own:
//   - an element: a click; when its press picks up a piece (the stage drags
//     it), the piece is held and the places it may go become the targets,
//     with its own place to put it back; selecting one carries it there;
//   - a surface (the drawing board): two points chosen by a line sweeping
//     across, then down, joined by one straight stroke.
// With the mode off and no lock nothing is drawn or listened to, and keys
// do what they always did.
class Access {
  public:
    // What a key asks of the host beyond the access modes.
    enum class HostAction { None, ToggleFullScreen, Quit };
    enum class Phase { Targets, Carrying, PointAcross, PointDown };
    // Positions of the sweeping line across (and down) a surface.
    static constexpr int kSweepSteps = 20;
    // A piece with no places named goes to a cell of this grid over its scene.
    static constexpr int kGridColumns = 4, kGridRows = 3;

    Access(Runtime& rt, const PlayerSettings& settings);
    ~Access();
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;

    // The mode, its keys and times, and the lock (the volume is the sound system's).
    void configure(const PlayerSettings& settings);
    const PlayerSettings& settings() const { return settings_; }
    void setGuide(std::shared_ptr<const AccessGuide> guide);

    // A key pressed or let go, by its name ("Space", "Return", "Left", "F11");
    // "Ctrl+" before it while Ctrl is held.
    HostAction key(const std::string& name, bool down);

    // Where the highlight stands, for the harness and tests.
    Phase phase() const { return phase_; }
    const Scan& scan() const { return scan_; }
    // The surface's point the sweep stands on now (point phases only).
    Point sweepPoint() const;
    int sweepStep() const { return sweepAt_; }
    // The surface the points of a stroke are chosen on.
    const Rect& surfaceBox() const { return surfaceBox_; }
    // One switch: the clock time the highlight moves on next (infinity otherwise).
    double nextStepAt() const;
    // Dwell: the target the pointer waits over, if any.
    std::optional<Target> dwellingOn() const { return dwellOn_; }
    bool holdingToQuit() const { return hold_.holding(); }
    // Takes the targets of the screen as it is now.
    void refresh();
    // Takes them again only when the screen has changed since they were taken.
    void update();

  private:
    bool scanning() const;
    bool pointPhase() const;
    Stage* stage() const;
    // The layer the highlight is drawn on; null once the stage has gone.
    Overlay* overlay();
    void listen();
    void stopListening();

    void next();
    void previous();
    void nextRow(int step);
    void select();
    void act(const Target& t);
    void pickUp(const std::shared_ptr<DisplayObject>& held, Point pressedAt, Rect from);
    // Where the piece held goes; a dwell drops on a cell right where the pointer is.
    void drop(const Target& place, bool atPointer = false);
    void startPoints(const Target& surface);
    void choosePoint(Point p);
    void endPhase();
    void moved();
    void show();
    void refreshIfStale();
    void retarget();
    std::vector<Target> carryTargets() const;
    void afterSelect();
    // Where the pointer goes for the piece carried to stand on `place`.
    Point carryPoint(const Target& place) const;
    void follow();
    // After the highlight drew itself: see drawn().
    void drawn(std::uint64_t before);
    void progress(std::optional<Point> at, double done = 0);
    void scheduleStep();
    // Looks again at the standing target a moment after the screen changed;
    // a still screen sets no timer.
    void watch();
    void watchIfChanged();

    void pointerMoved(Point p);
    std::optional<Target> under(Point p) const;
    void dwellTick();
    void dwellSelect(const Target& t);
    void pointerPressed(Event& e);

    Runtime& rt_;
    PlayerSettings settings_;
    std::shared_ptr<const AccessGuide> guide_;
    std::unique_ptr<Overlay> overlay_;
    HoldToQuit hold_;
    Scan scan_;
    Phase phase_ = Phase::Targets;
    std::uint64_t seenGeneration_ = 0;
    bool synthetic_ = false;  // the pointer events now are ours
    bool holdBySelectKey_ = false, holdByQuitKey_ = false, holdByPointer_ = false;
    bool holdByDwell_ = false;

    // Carrying a piece.
    std::weak_ptr<DisplayObject> held_;
    Point pressedAt_;
    Rect heldFrom_;
    std::weak_ptr<DisplayObject> resumeOn_;  // the target to stand on after the phase

    // Choosing the points of a stroke.
    std::weak_ptr<DisplayObject> surface_;
    Rect surfaceBox_;
    int sweepAt_ = 0;
    double chosenX_ = 0;
    std::optional<Point> strokeFrom_;

    // Dwell.
    std::optional<Target> dwellOn_;
    double dwellSince_ = 0;
    std::optional<Point> dwellBlockedAt_;  // no dwell until the pointer moves away from here

    TimerToken stepTimer_, watchTimer_, dwellTimer_;
    std::uint64_t watchedGeneration_ = 0;                    // the display as the watch last saw it
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for the clock's hook
    double nextStepAt_ = 0;
    std::vector<std::pair<std::weak_ptr<DisplayObject>, ListenerToken>> listeners_;
};

}  // namespace rt
