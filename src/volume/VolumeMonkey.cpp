/*
 * Plays random input on a running player, mixes in steps towards screens not yet shown, and turns
 * the outcome into a printed line and an exit code. Each turn of the run loop makes one move and
 * then checks the screen it led to, so a fault is caught before the next move. The set of visited
 * screens links the two halves: the checks fill it, and the choice of target and the final list of
 * missed screens read it.
 */
#include "volume/VolumeMonkey.h"

#include <algorithm>
#include <ostream>

#include "framework/Common.h"
#include "volume/VolumeScreens.h"

namespace tadpole {

namespace {

// Share of events that are a step towards the screen aimed at.
constexpr double kSteering = 0.3;
// Steps towards one screen before aiming at another (a step may be undone by
// the random play around it, or lead nowhere).
constexpr int kStepsPerTarget = 60;

}  // namespace

VolumeMonkey::VolumeMonkey(rt::Harness& harness, rt::Monkey::Options options, std::string launcher)
    : h_(harness),
      monkey_(harness, options),
      nav_(harness, launcher),
      seed_(options.seed),
      screens_(volumeScreens(harness.runtime().content.root(), launcher)) {}

// Keeps the current target until it is shown or its steps are used up, then draws a new one. The
// step that draws it leaves the count at 0 and the next 59 keep it; the one that raises the count
// to 60 draws again, and may get the same screen while that is still unvisited.
const std::string* VolumeMonkey::target() {
    if (!target_.empty() && nav_.shown() != target_ && steps_ < kStepsPerTarget) return &target_;
    steps_ = 0;
    std::vector<const std::string*> unvisited;
    for (const auto& s : screens_)
        if (!visited_.contains(s)) unvisited.push_back(&s);
    // Once every screen has shown, keep touring the volume at random.
    target_ =
        unvisited.empty()
            ? screens_[static_cast<std::size_t>(monkey_.below(static_cast<int>(screens_.size())))]
            : *unvisited[static_cast<std::size_t>(
                  monkey_.below(static_cast<int>(unvisited.size())))];
    return &target_;
}

void VolumeMonkey::step() {
    if (monkey_.unit() < kSteering) {
        ++steps_;
        // With no next step, or a click that fails, the turn falls through to random play.
        auto next = nav_.nextStep(*target());
        if (next && monkey_.click(*next)) return;
    }
    monkey_.playRandom();
}

// One answering button is enough; an empty list gives false, so a screen without standard buttons
// also counts as stuck.
bool VolumeMonkey::someButtonAnswers() const {
    const auto buttons = nav_.standardButtons();
    return std::any_of(buttons.begin(), buttons.end(), [&](const rt::DisplayObjectPtr& b) {
        return h_.hitPoint(*b, 9).has_value();
    });
}

void VolumeMonkey::check() {
    const std::string here = nav_.shown();
    visited_.insert(here);
    if (nav_.screensInHost().size() > 1) monkey_.setFault("two activity screens in the host area");
    const double now = h_.runtime().clock.now();
    // A new screen or an answering button restarts the wait. If the last answer came at 2000, a
    // check at 7000 still passes and a later one faults.
    if (here != stuckScreen_ || someButtonAnswers()) {
        stuckScreen_ = here;
        stuckSince_ = now;
    } else if (now - stuckSince_ > kStuckMs) {
        monkey_.setFault("no standard button takes the pointer");
    }
}

VolumeMonkey::Report VolumeMonkey::run(std::uint64_t events) {
    Report r;
    r.screens = screens_.size();
    stuckSince_ = h_.runtime().clock.now();
    // Checked before any event, so the opening screen counts as visited even when no events are
    // asked for.
    check();
    while (monkey_.events() < events && monkey_.fault().empty()) {
        rt::setCrashNote("monkey: died at event " + std::to_string(monkey_.events() + 1) +
                         " (seed " + std::to_string(seed_) + ") on " + nav_.shown());
        step();
        check();
    }
    r.events = monkey_.events();
    r.fault = monkey_.fault();
    r.screen = nav_.shown();
    for (const auto& s : screens_)
        if (!visited_.contains(s)) r.missed.push_back(s);
    return r;
}

int runMonkey(const rt::PlayerOptions& player, std::uint64_t events, std::ostream& out) {
    rt::installCrashNote();
    rt::Monkey::Options options;
    options.seed = player.seed;
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    // Timed only where time means something: not under the sanitizers nor unoptimised.
    options.slowTurnMs = 1000;
#endif
    VolumeMonkey::Report r;
    {
        rt::Harness h(player);
        if (!h.started()) {
            for (const auto& l : h.runtime().trace.lines()) out << l << "\n";
            out << "monkey: the player did not start\n";
            // The singleton is destroyed while the harness still exists, here and after a normal
            // run.
            Common::destroyInstance();
            return 2;
        }
        r = VolumeMonkey(h, options, player.launcher).run(events);
        Common::destroyInstance();
    }
    const std::string seed = " (seed " + std::to_string(player.seed) + ")";
    if (!r.fault.empty()) {
        out << "monkey: fault at event " << r.events << seed << " on " << r.screen << ": "
            << r.fault << "\n";
        return 1;
    }
    // A run of 9999 events may miss screens and still return 0; from 10000 on, one missed screen
    // makes it 1.
    if (r.events >= VolumeMonkey::kCoveringRun && !r.missed.empty()) {
        out << "monkey: " << r.events << " events" << seed << " missed " << r.missed.size()
            << " of " << r.screens << " screens:";
        for (const auto& m : r.missed) out << " " << m;
        out << "\n";
        return 1;
    }
    out << "monkey: " << r.events << " events" << seed << ", " << r.screens - r.missed.size()
        << " of " << r.screens << " screens shown, no fault\n";
    return 0;
}

}  // namespace tadpole
