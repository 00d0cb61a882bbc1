/*
 * Times a quit hold on the runtime's clock: begin() draws the ring, each timer redraws it until
 * the hold is complete, and end() drops it. The timer token doubles as the flag that a hold is
 * running.
 */
#include "runtime/access/HoldToQuit.h"

#include "runtime/access/Overlay.h"
#include "runtime/core/Runtime.h"

namespace rt {

namespace {

constexpr double kFillStepMs = 75;  // 40 steps in three seconds

}  // namespace

HoldToQuit::HoldToQuit(Runtime& rt, std::function<Overlay*()> overlay)
    : rt_(rt), overlay_(std::move(overlay)) {}

HoldToQuit::~HoldToQuit() {
    rt_.clock.clearTimeout(timer_);
    // The hook captures this object, so it must not outlive it.
    if (locked_) rt_.quitAllowed = nullptr;
}

void HoldToQuit::setLocked(bool on) {
    if (on == locked_) return;
    locked_ = on;
    end();
    if (on)
        rt_.quitAllowed = [this] { return filled_; };
    else
        rt_.quitAllowed = nullptr;
}

void HoldToQuit::begin(Point at) {
    if (!locked_ || holding()) return;
    at_ = at;
    startedAt_ = rt_.clock.now();
    fill();
}

void HoldToQuit::fill() {
    const double fraction = (rt_.clock.now() - startedAt_) / kHoldMs;
    // The tiny margin lets a timer that comes due a rounding error early still finish the hold.
    if (rt_.clock.now() + 1e-6 >= startedAt_ + kHoldMs) {
        timer_ = {};
        showRing(std::nullopt);
        // Set before quit(), since the quitAllowed hook answers with this flag.
        filled_ = true;
        rt_.quit();
        return;
    }
    showRing(at_, fraction);
    const double next = std::min(kFillStepMs, startedAt_ + kHoldMs - rt_.clock.now());
    timer_ = rt_.clock.setTimeout(next, [this] { fill(); });
}

void HoldToQuit::showRing(std::optional<Point> at, double fraction) {
    if (Overlay* o = overlay_()) o->progress(at, fraction);
}

void HoldToQuit::end() {
    if (!holding()) return;
    rt_.clock.clearTimeout(timer_);
    timer_ = {};
    showRing(std::nullopt);
}

}  // namespace rt
