// The scenario lines that drive the access modes and the lock.
#include <charconv>
#include <cmath>

#include "runtime/access/Access.h"
#include "runtime/host/AccessDriver.h"
#include "runtime/host/Harness.h"

namespace rt {

namespace {

// Accepts a finite number that fills the whole word: "12px", "inf" and an empty word fail. After a
// failure out may still have changed, as "12px" leaves 12 in it.
bool number(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// Puts a value split into words back together with single spaces; from past the end gives an empty
// string.
std::string joined(const std::vector<std::string>& w, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < w.size(); ++i) out += (out.empty() ? "" : " ") + w[i];
    return out;
}

}  // namespace

void Harness::key(const std::string& name, bool down, bool up) {
    const CurrentRuntimeScope scope(rt_);
    if (!rt_.access) return;
    // Down comes before up, so asking for both makes one full press, and a half not asked for is
    // skipped.
    for (bool press : {true, false}) {
        if (press ? !down : !up) continue;
        switch (rt_.access->key(name, press)) {
            case Access::HostAction::ToggleFullScreen:
                rt_.host->setFullScreen(!rt_.fullScreen);
                break;
            case Access::HostAction::Quit:
                rt_.quitRequested = true;  // as the window host quits: at once
                break;
            case Access::HostAction::None:
                break;
        }
        // Posted work runs after each half, so the release already meets whatever the press set
        // going.
        rt_.clock.runPosted();
    }
}

// No value means the line is not one of these commands; an empty string means it succeeded, and
// other text is the reason it failed. Each line gets a new driver and with it a full wait budget.
std::optional<std::string> accessCommand(Harness& h, const std::vector<std::string>& w) {
    if (w.empty()) return std::nullopt;
    const std::string& cmd = w[0];
    AccessDriver driver(h);
    auto result = [&](bool ok) { return ok ? std::string() : driver.lastError(); };
    if (cmd == "key") {
        if (w.size() == 2) return h.key(w[1], true, true), std::string();
        if (w.size() == 3 && (w[1] == "down" || w[1] == "up"))
            return h.key(w[2], w[1] == "down", w[1] == "up"), std::string();
        return std::string("expected: key NAME, key down NAME or key up NAME");
    }
    if (cmd == "switch") {
        if (w.size() != 2 || (w[1] != "1" && w[1] != "2"))
            return std::string("expected: switch 1 or switch 2");
        return result(driver.pressSwitch(w[1] == "1" ? 1 : 2));
    }
    if (cmd == "select") {
        Point p;
        // A word that is not a number falls through to the usage message. The two-word form below
        // tests put-back before paths, so that word is never looked up as an element.
        if (w.size() == 4 && w[1] == "point" && number(w[2], p.x) && number(w[3], p.y))
            return result(driver.selectPoint(p));
        if (w.size() == 2 && w[1] == "put-back") return result(driver.selectPutBack());
        if (w.size() == 2) return result(driver.select(w[1]));
        return std::string("expected: select PATH, select point X Y or select put-back");
    }
    if (cmd == "set") {
        // The equals sign must be a word of its own: "set a=1" has two words and is refused.
        if (w.size() < 4 || w[2] != "=") return std::string("expected: set NAME = VALUE");
        Access* a = h.runtime().access.get();
        if (!a) return std::string("the player did not start");
        // Changes go to a copy, so a refused name or value leaves the settings in force untouched.
        PlayerSettings s = a->settings();
        const std::string why = s.set(w[1], joined(w, 3));
        if (!why.empty()) return why;
        const CurrentRuntimeScope scope(h.runtime());
        a->configure(s);
        h.runtime().sound.setVolume(s.volume);
        return std::string();
    }
    if (cmd == "wait" && w.size() == 3 && w[1] == "highlight")
        return result(driver.waitHighlight(w[2]));
    if (cmd == "wait" && w.size() == 3 && w[1] == "scan") {
        double steps = 0;
        // Checked before the cast to int: 2.5 fails the floor test, and the limit of 10000 keeps
        // the value well within range.
        if (!number(w[2], steps) || steps < 0 || steps > 10000 || steps != std::floor(steps))
            return std::string("expected: wait scan N");
        return result(driver.waitScan(static_cast<int>(steps)));
    }
    if (cmd == "expect" && w.size() == 3 && w[1] == "highlight")
        return driver.highlights(w[2]) ? std::string() : "the highlight is not on " + w[2];
    if (cmd == "expect" && w.size() == 3 && w[1] == "no" && w[2] == "quit")
        return h.runtime().quitRequested ? std::string("the player was asked to quit")
                                         : std::string();
    // Other forms of wait and expect also end here, unclaimed rather than reported as errors.
    return std::nullopt;
}

}  // namespace rt
