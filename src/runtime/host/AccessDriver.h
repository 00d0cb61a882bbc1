#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/access/Targets.h"

namespace rt {

class Harness;

// Plays the access mode of a harness as a child would, with no pointer
// command: presses the mode's keys or switches, lets the one-switch scan run
// on the virtual clock, or (dwell) holds the pointer still over the target.
// A driver is made for one call. Each call returns false, with the reason in lastError(), when the
// mode is off or the target is none of the highlight's.
class AccessDriver {
  public:
    explicit AccessDriver(Harness& harness) : h_(harness) {}

    // Brings the highlight to the element (or a target holding it) and selects it.
    bool select(const std::string& path);
    // The grid cell holding the point, or on a surface the sweep's nearest
    // point across, then down.
    bool selectPoint(Point p);
    // The place the piece held came from.
    bool selectPutBack();
    // One switch: lets the scan run until the highlight is on the element or
    // a row holding it (at most two rounds).
    bool waitHighlight(const std::string& path);
    // One switch: lets the scan make `steps` steps.
    bool waitScan(int steps);
    // Whether the highlight is on the element or on a row holding it.
    bool highlights(const std::string& path);
    // Whether the element (or one holding it) is among the targets now.
    bool isTarget(const std::string& path);
    // Presses switch 1 (the next key) or 2 (the select key).
    bool pressSwitch(int n);
    const std::string& lastError() const { return error_; }

  private:
    using Match = std::function<int(const std::vector<Target>&)>;
    // One switch: waits for the scan's next step, within ten minutes of the
    // clock for all of one call (as a scenario's longest wait).
    bool waitForStep();
    bool selectWhere(const Match& match, const std::string& what);
    bool sweepTo(double fraction);
    Match matching(const std::string& path);
    bool fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    static constexpr double kMostWaitMs = 10 * 60 * 1000;
    Harness& h_;
    std::string error_;
    bool started_ = false;
    double budgetEnd_ = 0;
};

}  // namespace rt
