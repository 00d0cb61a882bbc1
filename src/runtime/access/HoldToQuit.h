#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "runtime/core/Clock.h"
#include "runtime/display/Geometry.h"

namespace rt {

struct Runtime;
class Overlay;

// The lock a parent sets: a quit (the exit button, Ctrl+Q) goes ahead only
// after a hold of kHoldMs, shown by a ring that fills where the hold is;
// letting go sooner cancels it. Unlocked, every quit goes ahead at once.
class HoldToQuit {
  public:
    static constexpr double kHoldMs = 3000;

    // `overlay` gives the layer the ring is drawn on (null: nowhere to draw it).
    HoldToQuit(Runtime& rt, std::function<Overlay*()> overlay);
    ~HoldToQuit();
    HoldToQuit(const HoldToQuit&) = delete;
    HoldToQuit& operator=(const HoldToQuit&) = delete;

    void setLocked(bool on);
    bool locked() const { return locked_; }
    // A hold starts (its ring round `at`); once it has lasted kHoldMs the player quits.
    void begin(Point at);
    // Let go: before the ring has filled nothing happens.
    void end();
    bool holding() const { return static_cast<bool>(timer_); }

  private:
    void fill();

    Runtime& rt_;
    std::function<Overlay*()> overlay_;
    void showRing(std::optional<Point> at, double fraction = 0);
    bool locked_ = false;
    bool filled_ = false;
    Point at_;
    double startedAt_ = 0;
    TimerToken timer_;
};

}  // namespace rt
