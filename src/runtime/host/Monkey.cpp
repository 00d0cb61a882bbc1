/*
 * Plays random or chosen pointer input and waits on the harness, then looks for faults after each
 * one. Clicks, waits and random play all go through event(), which stops once a fault is set,
 * catches exceptions and then calls checkAfterEvent(). Pointer turns and clock steps leave their
 * longest real duration in slowestTurnMs_ for that check to read and reset. The crash note at the
 * end is separate: process-wide state written to stderr by a signal handler or sanitizer callback.
 */
#include "runtime/host/Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>

#include "runtime/audio/Audio.h"
#include "runtime/core/Trace.h"
#include "runtime/input/Stage.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace rt {

namespace {

// Points a side of the finest grid tried for a point where an element is hit:
// enough for the buttons and pieces of a screen, and quick to give up on a
// covered one.
constexpr int kGrid = 5;

// One hidden ancestor hides the object, so the walk goes up to the root.
bool shown(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

bool listensForPointer(const DisplayObject& o) {
    return o.hasEventListener(events::Click) || o.hasEventListener(events::Press) ||
           o.hasEventListener(events::Release);
}

// A hidden or inert child cuts off its whole subtree. A child with the mouse disabled is only left
// out itself, and its children are still searched; one with mouseChildren off can be listed, but
// nothing below it is.
void collect(const Container& in, std::vector<DisplayObjectPtr>& out) {
    for (const auto& child : in.children()) {
        if (!child->visible() || child->inert()) continue;
        if (child->mouseEnabled() && listensForPointer(*child)) out.push_back(child);
        auto* c = dynamic_cast<const Container*>(child.get());
        if (c && c->mouseChildren()) collect(*c, out);
    }
}

}  // namespace

Monkey::Monkey(Harness& harness, Options options)
    : h_(harness), options_(options), random_(options.seed) {
    // Lines traced before the monkey existed count as read, so a fault from startup is not blamed
    // on an event.
    traceSeen_ = h_.runtime().trace.lines().size();
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53; the largest
// result is 1 - 2^-53, never 1.
double Monkey::unit() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

// For n = 5 a draw of 0.5 gives 2. With n <= 0 the result is 0 and no random number is used up.
int Monkey::below(int n) { return n <= 0 ? 0 : std::min(n - 1, static_cast<int>(unit() * n)); }

void Monkey::setFault(const std::string& what) {
    if (fault_.empty()) fault_ = what;
}

// Events must not nest: an inner one would be counted and checked on its own, inside the outer
// one.
template <class Fn>
void Monkey::event(Fn&& fn) {
    if (!fault_.empty()) return;
    ++events_;
    const CurrentRuntimeScope scope(h_.runtime());
    try {
        fn();
    } catch (const std::exception& e) {
        setFault(std::string("exception: ") + e.what());
    } catch (...) {
        setFault("exception of an unknown type");
    }
    // Runs after an exception too, but setFault() keeps the first fault, so the exception stays
    // the one reported.
    checkAfterEvent();
}

void Monkey::checkAfterEvent() {
    Runtime& rt = h_.runtime();
    const auto& lines = rt.trace.lines();
    for (; traceSeen_ < lines.size(); ++traceSeen_)
        if (rt.trace.kind(traceSeen_) == TraceKind::Fault) setFault("trace: " + lines[traceSeen_]);
    // Read lines go before the trace drops its oldest ones itself, which
    // would move the lines not read yet.
    if (lines.size() >= kLogLinesKept) {
        rt.trace.clear();
        traceSeen_ = 0;
    }
    const auto byPath = rt.sound.playingByPath();
    if (byPath.size() > 1)
        setFault("two sounds on the shared channel at once: " + byPath[0] + " and " + byPath[1]);
    if (options_.slowTurnMs > 0 && slowestTurnMs_ > options_.slowTurnMs)
        setFault("a loop turn took " + std::to_string(static_cast<long>(slowestTurnMs_)) + " ms");
    // Reset so that one slow turn is charged only to the event it happened in.
    slowestTurnMs_ = 0;
    // A child may press the exit button; the player would close, the monkey plays on.
    rt.quitRequested = false;
}

std::vector<DisplayObjectPtr> Monkey::pointerElements() const {
    std::vector<DisplayObjectPtr> found;
    if (h_.runtime().stage) collect(*h_.runtime().stage, found);
    return found;
}

// Needs a stage. Up to four random picks are tried, since a listed element may be covered; after
// that any stage point serves, so a point always comes back.
Point Monkey::somewhere(bool onElement) {
    const Stage& stage = *h_.runtime().stage;
    if (onElement) {
        const auto elements = pointerElements();
        for (int tries = 0; tries < 4 && !elements.empty(); ++tries) {
            const auto& e =
                elements[static_cast<std::size_t>(below(static_cast<int>(elements.size())))];
            if (!shown(*e)) continue;
            if (auto p = h_.hitPoint(*e, kGrid)) return *p;
        }
    }
    return {unit() * stage.stageWidth(), unit() * stage.stageHeight()};
}

// One loop turn in real time: the move comes first so the stage knows the position before a press
// or release, and posted tasks run last. The virtual clock does not advance. Down without up
// leaves the pointer pressed for later events.
void Monkey::pointerTurn(Point p, bool down, bool up) {
    const auto start = std::chrono::steady_clock::now();
    Stage& stage = h_.stage();
    stage.pointerMove(p);
    if (down) stage.pointerDown(p);
    if (up) stage.pointerUp(p);
    h_.runtime().clock.runPosted();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowestTurnMs_ = std::max(slowestTurnMs_, took.count());
}

void Monkey::drag(Point from, Point to) {
    pointerTurn(from, true, false);
    // With 4 steps the moves between fall at 1/4, 1/2 and 3/4 of the way; with 1 step there are
    // none, and the release turn alone makes the jump.
    const int steps = 1 + below(12);
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        pointerTurn({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, false, false);
    }
    pointerTurn(to, false, true);
}

// The whole wait is one event, checked once at its end. The last step is cut to land on the end:
// at a 40 ms frame interval, 100 ms advances by 40, 40 and 20.
void Monkey::wait(double ms) {
    event([&] {
        Clock& clock = h_.runtime().clock;
        const double end = clock.now() + ms;
        while (clock.now() < end && fault_.empty()) {
            const auto start = std::chrono::steady_clock::now();
            clock.advanceTo(std::min(end, clock.now() + clock.frameInterval()));
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            slowestTurnMs_ = std::max(slowestTurnMs_, took.count());
        }
    });
}

// True means the click was played, not that it went without a fault.
bool Monkey::click(const DisplayObject& element) {
    if (!fault_.empty()) return false;
    const auto at = h_.hitPoint(element, kGrid);
    if (!at) return false;
    event([&] { pointerTurn(*at, true, true); });
    return true;
}

void Monkey::playRandom() {
    if (!h_.runtime().stage) return;
    // Mostly the elements that listen, so play reaches deep into the screens;
    // a little of everything else, and waits short and long (feedback and
    // narration take seconds to end).
    const double r = unit();
    if (r < 0.25) {
        // The draw first picks a band, then is replaced by the length: 60% last 42 to 252 ms in
        // steps of 42, 30% last 200 to 1500 ms, 10% last 1500 to 6000 ms. wait() is an event
        // itself, hence the return.
        const double ms = unit();
        wait(ms < 0.6   ? 42.0 * (1 + below(6))
             : ms < 0.9 ? 200 + unit() * 1300
                        : 1500 + unit() * 4500);
        return;
    }
    // The same r chooses here, so each share is the gap between limits: clicks on elements take
    // 0.25 to 0.55, or 30% of all plays, and drags 15%. Points are picked inside the event so that
    // exceptions from hit testing are caught too.
    event([&] {
        if (r < 0.55)
            pointerTurn(somewhere(true), true, true);
        else if (r < 0.7)
            drag(somewhere(true), somewhere(unit() < 0.5));
        else if (r < 0.76)
            pointerTurn(somewhere(true), true, false);
        else if (r < 0.82)
            pointerTurn(somewhere(unit() < 0.5), false, true);
        else if (r < 0.94)
            pointerTurn(somewhere(false), false, false);
        else
            pointerTurn(somewhere(false), true, true);
    });
}

// ---------------------------------------------------------------------------
// What a dying process still says.

namespace {

char crashNote[512] = "";
std::size_t crashNoteLength = 0;

// Uses only write() and static data, because a signal handler may not allocate or use stdio. A
// short write continues where it stopped; an error gives up.
void writeCrashNote() {
    if (crashNoteLength == 0) return;
    const char* text = crashNote;
    std::size_t left = crashNoteLength;
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Raising the signal again under its default action lets the process still die of it, so its
// parent sees the true cause.
void onFatalSignal(int sig) {
    writeCrashNote();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

void setCrashNote(const std::string& note) {
    // The length includes the newline: a 600-character note is cut to 510 characters plus the
    // newline, 511 in all.
    crashNoteLength = std::min(note.size() + 1, sizeof crashNote - 1);
    std::memcpy(crashNote, note.data(), crashNoteLength - 1);
    crashNote[crashNoteLength - 1] = '\n';
}

void installCrashNote() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers catch bad memory and undefined behaviour first and end
    // the process their own way; their handlers must stay in place.
    __sanitizer_set_death_callback(writeCrashNote);
    std::signal(SIGABRT, onFatalSignal);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, onFatalSignal);
#endif
}

}  // namespace rt
