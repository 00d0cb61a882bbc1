#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "runtime/host/Harness.h"

namespace rt {

// Seeded random pointer play on a headless harness: clicks, presses, releases,
// drags and moves, mostly on elements that listen for the pointer and where
// they are really hit, and waits on the virtual clock. After every event it
// checks what holds for any content: no exception escaped, no fault line in
// the trace (broken content is no fault), at most one sound started by path at a time (the
// shared channel) and, when asked, no loop turn longer than a limit in real time.
// The same seed on the same content plays the same events.
class Monkey {
  public:
    struct Options {
        std::uint64_t seed = 1;
        // Real milliseconds a loop turn may take; 0 leaves turns unchecked.
        double slowTurnMs = 0;
    };
    Monkey(Harness& harness, Options options);

    // One random event.
    void playRandom();
    // One click where the element is really hit; false (and no event) when it
    // cannot be hit.
    bool click(const DisplayObject& element);
    // Advances the virtual clock a frame at a time (each frame a loop turn).
    void wait(double ms);

    // The first fault found so far, "" while none; once set, events do nothing.
    const std::string& fault() const { return fault_; }
    void setFault(const std::string& what);
    std::uint64_t events() const { return events_; }

    // Uniform in [0, 1), and in [0, n) for n > 0, from the monkey's own seed.
    double unit();
    int below(int n);

    Harness& harness() { return h_; }

  private:
    // Runs one event: counts it, catches what it throws, checks the trace,
    // the sounds and how long it took.
    template <class Fn>
    void event(Fn&& fn);
    void checkAfterEvent();
    std::vector<DisplayObjectPtr> pointerElements() const;
    // A point where a random pointer-taking element is hit, or any stage point.
    Point somewhere(bool onElement);
    void pointerTurn(Point p, bool down, bool up);
    void drag(Point from, Point to);

    Harness& h_;
    Options options_;
    std::mt19937_64 random_;
    std::string fault_;
    std::uint64_t events_ = 0;
    std::size_t traceSeen_ = 0;
    double slowestTurnMs_ = 0;
};

// What a crash or a sanitizer report should still tell: the monkey's seed,
// event and screen. Kept in a fixed buffer and written to stderr when the
// process dies of a signal or a sanitizer report.
void setCrashNote(const std::string& note);
void installCrashNote();

}  // namespace rt
