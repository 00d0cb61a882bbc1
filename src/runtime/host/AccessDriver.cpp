/*
 * Works a harness's access mode through key presses, pointer moves and waits on its clock, and
 * reports whether the goal was reached. The public calls turn a path, a point or a kind of target
 * into a matcher that picks an index from the current target list. selectWhere loops over that
 * matcher, refreshing the targets and then pressing select or moving the highlight by one step. A
 * point on a surface goes on to sweepTo, across first and then down. One-switch steps pass through
 * waitForStep, whose time budget lasts as long as the driver, so a reused driver gets only what is
 * left.
 */
#include "runtime/host/AccessDriver.h"

#include <algorithm>
#include <cmath>

#include "runtime/access/Access.h"
#include "runtime/host/Harness.h"

namespace rt {

namespace {

// The target standing for x: x itself, else one holding it (a button taking
// its art's events), else one inside it.
int bestMatch(const std::vector<Target>& targets, const DisplayObject& x) {
    // Ranks are 3 for x itself, 2 for a holder, 1 for something inside x. Only a higher rank
    // replaces the best, so among equals the earliest target wins, and -1 means nothing matched.
    int best = -1, rank = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const DisplayObject* o = targets[i].object.get();
        if (!o) continue;
        const auto* oc = dynamic_cast<const Container*>(o);
        const auto* xc = dynamic_cast<const Container*>(&x);
        const int r = o == &x ? 3 : (oc && oc->contains(x)) ? 2 : (xc && xc->contains(*o)) ? 1 : 0;
        if (r > rank) {
            rank = r;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int indexWhere(const std::vector<Target>& targets, const std::function<bool(const Target&)>& f) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (f(targets[i])) return static_cast<int>(i);
    return -1;
}

}  // namespace

// The first call fixes the end of the budget: started at clock 5000, the driver may wait until
// 605000, however many steps that takes. A step due after that fails before any time passes. The
// runtime's access object must exist, which callers check first.
bool AccessDriver::waitForStep() {
    Access* a = h_.runtime().access.get();
    const double now = h_.runtime().clock.now();
    if (!started_) {
        started_ = true;
        budgetEnd_ = now + kMostWaitMs;
    }
    const double next = a->nextStepAt();
    if (next > budgetEnd_) return fail("the scan would take more than ten minutes");
    // A step may already be due, and then the wait is zero rather than negative.
    h_.waitMs(std::max(0.0, next - now));
    return true;
}

// The path is looked up again at each use, since keys and waits can change the display tree
// between steps. An element that has gone gives -1, the same as one that is no target. The matcher
// keeps a pointer to this driver and must not outlive it.
AccessDriver::Match AccessDriver::matching(const std::string& path) {
    return [this, path](const std::vector<Target>& targets) {
        auto x = h_.find(path);
        return x ? bestMatch(targets, *x) : -1;
    };
}

bool AccessDriver::pressSwitch(int n) {
    Access* a = h_.runtime().access.get();
    if (!a || (n != 1 && n != 2)) return fail("there is switch 1 and switch 2");
    h_.key(n == 1 ? a->settings().nextKey : a->settings().selectKey, true, true);
    return true;
}

bool AccessDriver::selectWhere(const Match& match, const std::string& what) {
    Access* a = h_.runtime().access.get();
    if (!a) return fail("the player did not start");
    const AccessMode mode = a->settings().access;
    if (mode == AccessMode::Off) return fail("no access mode is on");
    if (mode == AccessMode::Dwell) {
        a->update();
        const auto& targets = a->scan().targets();
        const int i = match(targets);
        if (i < 0) return fail(what + " is no target now");
        // A copy, so that the moves below do not depend on the target list staying as it is.
        const Target t = targets[static_cast<std::size_t>(i)];
        // Away first, so that a second dwell on the same spot counts as a new one.
        const double away = t.at.x + 40 < h_.stage().stageWidth() ? 40 : -40;
        // On a stage 800 wide, a target at x 750 is approached from 790, but one at 770 from 730,
        // because 810 would be off the stage.
        h_.move({t.at.x + away, t.at.y});
        h_.move(t.at);
        // Another target may take the pointer at this point; checking before the wait avoids
        // dwelling on the wrong one.
        if (!a->dwellingOn() || !sameTarget(*a->dwellingOn(), t))
            return fail(what + " does not take the dwell at its point");
        h_.waitMs(a->settings().dwellMs + 1);
        return true;
    }
    // Bounds the loop when the highlight never arrives: a round of 6 allows 4 * 18 + 8 = 80
    // passes, each making one press or one step.
    const std::size_t limit = 4 * (a->scan().roundLength() + 12) + 8;
    for (std::size_t n = 0; n < limit; ++n) {
        a->update();
        const auto& targets = a->scan().targets();
        const int i = match(targets);
        if (i < 0) return fail(what + " is no target now");
        // Compares addresses, so targets has to be a reference to the scan's own list; an element
        // of a copy would never be equal.
        const bool on = a->scan().selectable() == &targets[static_cast<std::size_t>(i)];
        // When the highlight covers the target without being on it alone, as with a row, select is
        // pressed and the loop goes on with the narrower highlight. Only a press made on the
        // target itself ends in success.
        if (on || a->scan().covers(static_cast<std::size_t>(i))) {
            h_.key(mode == AccessMode::Keys ? "Return" : a->settings().selectKey, true, true);
            if (on) return true;
            continue;
        }
        if (mode == AccessMode::TwoSwitches)
            h_.key(a->settings().nextKey, true, true);
        else if (mode == AccessMode::Keys)
            h_.key("Right", true, true);
        else if (!waitForStep())
            return false;
    }
    return fail(what + " was never highlighted");
}

bool AccessDriver::select(const std::string& path) {
    if (!h_.find(path)) return fail("no element " + path);
    return selectWhere(matching(path), path);
}

bool AccessDriver::selectPutBack() {
    return selectWhere(
        [](const std::vector<Target>& t) {
            return indexWhere(t, [](const Target& x) { return x.kind == Target::Kind::PutBack; });
        },
        "put-back");
}

bool AccessDriver::sweepTo(double fraction) {
    Access* a = h_.runtime().access.get();
    const AccessMode mode = a->settings().access;
    // Rounds down to a step and keeps it in range: with 20 steps, 0.5 gives 10, while 1.0 gives 20
    // and is clamped to 19.
    const int want =
        std::clamp(static_cast<int>(fraction * Access::kSweepSteps), 0, Access::kSweepSteps - 1);
    // Three sweeps' worth of steps, so a sweep already past the wanted step can come round to it
    // again.
    for (int n = 0; n < 3 * Access::kSweepSteps; ++n) {
        if (a->sweepStep() == want) {
            h_.key(mode == AccessMode::Keys ? "Return" : a->settings().selectKey, true, true);
            return true;
        }
        if (mode == AccessMode::TwoSwitches)
            h_.key(a->settings().nextKey, true, true);
        else if (mode == AccessMode::Keys)
            h_.key("Right", true, true);
        else if (!waitForStep())
            return false;
    }
    return fail("the sweep never came there");
}

bool AccessDriver::selectPoint(Point p) {
    Access* a = h_.runtime().access.get();
    if (!a) return fail("the player did not start");
    a->update();
    const std::string what =
        "the point " + std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
    auto holding = [p](const std::vector<Target>& t) {
        return indexWhere(t, [p](const Target& x) {
            return x.box.contains(p) &&
                   (x.kind == Target::Kind::Cell || x.kind == Target::Kind::Surface ||
                    x.kind == Target::Kind::Place);
        });
    };
    // If a sweep is already under way the surface has been chosen, and selecting it again is
    // skipped.
    const bool points =
        a->phase() == Access::Phase::PointAcross || a->phase() == Access::Phase::PointDown;
    if (a->settings().access == AccessMode::Dwell || !points) {
        if (a->settings().access == AccessMode::Dwell) {
            a->update();
            if (holding(a->scan().targets()) < 0) return fail(what + " is on no target");
            // Dwell goes to the exact point asked for, not to the target's own point as
            // selectWhere does, after the same 40-unit move away.
            h_.move({p.x + 40 < h_.stage().stageWidth() ? p.x + 40 : p.x - 40, p.y});
            h_.move(p);
            h_.waitMs(a->settings().dwellMs + 1);
            return true;
        }
        if (!selectWhere(holding, what)) return false;
        if (a->phase() != Access::Phase::PointAcross) return true;  // a cell
    }
    const Rect b = a->surfaceBox();
    // The fraction is the share of the surface's width: for a box at x 100, 400 wide, a point at
    // 300 gives 0.5. In the PointDown phase the across part is already settled and is skipped.
    if (a->phase() == Access::Phase::PointAcross && !sweepTo((p.x - b.x) / b.width)) return false;
    // The phase is read afresh, because the select press in the across sweep is what should have
    // moved it on to PointDown.
    return a->phase() == Access::Phase::PointDown ? sweepTo((p.y - b.y) / b.height)
                                                  : fail("the sweep is not across the surface");
}

bool AccessDriver::waitHighlight(const std::string& path) {
    Access* a = h_.runtime().access.get();
    if (!a || a->settings().access != AccessMode::OneSwitch)
        return fail("the highlight moves by itself only with one switch");
    if (!h_.find(path)) return fail("no element " + path);
    // Looks before it waits, so a highlight already in place costs no time; the check after the
    // loop covers the last step made.
    for (std::size_t n = 0; n < 2 * a->scan().roundLength() + 4; ++n) {
        if (highlights(path)) return true;
        if (!waitForStep()) return false;
    }
    return highlights(path) || fail("the highlight never came to " + path);
}

bool AccessDriver::waitScan(int steps) {
    Access* a = h_.runtime().access.get();
    if (!a || a->settings().access != AccessMode::OneSwitch)
        return fail("the highlight moves by itself only with one switch");
    for (int i = 0; i < steps; ++i)
        if (!waitForStep()) return false;
    return true;
}

bool AccessDriver::isTarget(const std::string& path) {
    Access* a = h_.runtime().access.get();
    auto x = h_.find(path);
    if (!a || !x) return false;
    a->update();
    return bestMatch(a->scan().targets(), *x) >= 0;
}

bool AccessDriver::highlights(const std::string& path) {
    Access* a = h_.runtime().access.get();
    auto x = h_.find(path);
    if (!a || !x) return false;
    a->update();
    if (a->settings().access == AccessMode::Dwell) {
        // The target dwelt on is matched as a list of one, so index 0 means it stands for the
        // element and -1 that it does not.
        const auto on = a->dwellingOn();
        return on && on->object && bestMatch({*on}, *x) == 0;
    }
    const int i = bestMatch(a->scan().targets(), *x);
    return i >= 0 && a->scan().covers(static_cast<std::size_t>(i));
}

}  // namespace rt
