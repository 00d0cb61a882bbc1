/*
 * Keeps a millisecond clock and drives a loop of turns over hooks, posted tasks, timers and frame
 * ticks. advanceTo makes the owning runtime current and hands over to runTurnsTo, which jumps now_
 * from one due instant to the next instead of counting through the time between. followRealTime
 * first passes over still time and cuts a long gap short, then takes the same path. Callbacks may
 * post tasks or set and clear timers while a turn runs, so the lists are copied or detached before
 * their entries are called.
 */
#include "runtime/core/Clock.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "runtime/core/Runtime.h"

namespace rt {

namespace {

// An expired pointer still has its control block and so orders apart from a default one; expired()
// could not tell a released owner from no owner.
bool isEmpty(const std::weak_ptr<const TimerOwner>& w) {
    const std::weak_ptr<const TimerOwner> none;
    return !w.owner_before(none) && !none.owner_before(w);
}

// A task that keeps posting itself would otherwise hold virtual time still forever.
constexpr int maxTurnsAtOneInstant = 10000;

}  // namespace

void Clock::setFrameRate(double fps) {
    // Zero, a negative rate and NaN all give 24, which keeps frameInterval() positive.
    fps_ = fps > 0 ? fps : 24;
    nextFrame_ = now_ + frameInterval();
}

TimerToken Clock::setTimeout(double ms, std::function<void()> fn,
                             std::weak_ptr<const TimerOwner> owner) {
    TimerToken token{nextId_++};
    if (!fn) return token;
    // Must be read before owner is moved into the timer.
    const bool hasOwner = !isEmpty(owner);
    timers_.push_back(
        Timer{token.id, now_ + std::max(0.0, ms), std::move(fn), std::move(owner), hasOwner});
    return token;
}

bool Clock::framesIdle() const {
    if (!idleCheck_) return false;
    std::optional<CurrentRuntimeScope> scope;
    if (owner_) scope.emplace(*owner_);
    return idleCheck_();
}

void Clock::skipFrames(double t, bool through) {
    // Step by step, so that the ticks keep the times they would have had.
    while (nextFrame_ < t || (through && nextFrame_ == t)) {
        // At 25 fps with nextFrame_ at 40, a t of 100 counts the ticks at 40 and 80 and leaves
        // nextFrame_ at 120.
        ++frames_;
        nextFrame_ += frameInterval();
    }
}

double Clock::untilNextDue() const {
    if (!posted_.empty()) return 0;
    double due = framesIdle() ? std::numeric_limits<double>::infinity() : nextFrame_;
    for (const Timer& t : timers_) due = std::min(due, t.due);
    return std::max(0.0, due - now_);
}

void Clock::clearTimeout(TimerToken token) {
    std::erase_if(timers_, [&](const Timer& t) { return t.id == token.id; });
}

void Clock::post(std::function<void()> fn) {
    if (fn) posted_.push_back(std::move(fn));
}

void Clock::runHooks(const std::vector<std::function<void()>>& hooks) {
    // A copy: a hook may add another.
    auto copy = hooks;
    for (auto& h : copy) h();
}

bool Clock::ownerGone(const Timer& t) const {
    if (!t.hasOwner) return false;
    auto o = t.owner.lock();
    return !o || o->silenced();
}

void Clock::runPosted() {
    std::optional<CurrentRuntimeScope> scope;
    if (owner_) scope.emplace(*owner_);
    for (int round = 0; !posted_.empty() && round < maxTurnsAtOneInstant; ++round) {
        // Tasks posted by this batch land in the emptied posted_ and run in the next round; what
        // is left after the last round stays queued.
        auto batch = std::move(posted_);
        posted_.clear();
        for (auto& fn : batch) fn();
    }
}

void Clock::advanceTo(double t) {
    std::optional<CurrentRuntimeScope> scope;
    if (owner_) scope.emplace(*owner_);
    runTurnsTo(t);
}

void Clock::passStillTime(double realMs) { passStillTimeTo(realMs - realTimeLost_); }

void Clock::passStillTimeTo(double t) {
    if (!posted_.empty() || t <= now_ || !framesIdle()) return;
    for (const Timer& tm : timers_) t = std::min(t, tm.due);
    // A timer already due needs a turn, so the clock stays where it is.
    if (t <= now_) return;
    // A tick due exactly then is left to the turn there, after its timers.
    skipFrames(t, false);
    now_ = t;
}

void Clock::followRealTime(double realMs) {
    double t = realMs - realTimeLost_;
    passStillTimeTo(t);
    // nextFrame_ lies ahead of now_ between turns, so this is the third due tick.
    const double lastCatchUpTick = nextFrame_ + (maxCatchUpFrames - 1) * frameInterval();
    if (t > lastCatchUpTick) {
        // At 25 fps with nextFrame_ at 40 and t at 1000, the last tick is 120, so 880 ms are lost
        // and t becomes 120; a later call with 1040 then aims at 160.
        realTimeLost_ += t - lastCatchUpTick;
        t = lastCatchUpTick;
    }
    advanceTo(t);
}

void Clock::runTurnsTo(double t) {
    t = std::max(t, now_);
    int turnsHere = 0;
    double lastInstant = now_;
    while (true) {
        runHooks(hooks_);
        {
            auto batch = std::move(posted_);
            posted_.clear();
            for (auto& fn : batch) fn();
        }
        // The timers due when the turn's timer phase starts, earliest first.
        std::vector<std::uint64_t> due;
        {
            std::vector<const Timer*> ready;
            for (auto& tm : timers_)
                if (tm.due <= now_) ready.push_back(&tm);
            std::stable_sort(ready.begin(), ready.end(),
                             [](auto* a, auto* b) { return a->due < b->due; });
            // Ids, not pointers, outlive this block, since a callback may add or erase timers and
            // so move the elements.
            for (auto* tm : ready) due.push_back(tm->id);
        }
        for (auto id : due) {
            auto it = std::find_if(timers_.begin(), timers_.end(),
                                   [&](const Timer& tm) { return tm.id == id; });
            if (it == timers_.end()) continue;  // cleared by an earlier timer
            Timer tm = std::move(*it);
            timers_.erase(it);
            if (!ownerGone(tm)) tm.fn();
        }
        if (now_ >= nextFrame_) {
            ++frames_;
            // Moved on before the handler runs, so that a setFrameRate inside it has the last
            // word.
            nextFrame_ += frameInterval();
            if (onFrame_ && !framesIdle()) onFrame_();
        }
        runHooks(endHooks_);

        const bool idle = framesIdle();
        double next = idle ? std::numeric_limits<double>::infinity() : nextFrame_;
        for (auto& tm : timers_) next = std::min(next, tm.due);
        // A waiting task asks for another turn at this same instant, which counts towards the
        // limit below.
        if (!posted_.empty()) next = now_;
        if (next > t) {
            if (idle) skipFrames(t, true);
            break;
        }
        // A tick due with the next timer runs in that turn, after the timer.
        if (idle) skipFrames(next, false);
        if (next <= lastInstant) {
            if (++turnsHere >= maxTurnsAtOneInstant) break;
        } else {
            turnsHere = 0;
            lastInstant = next;
        }
        // An overdue timer gives a next earlier than now_, and time must not run backwards.
        now_ = std::max(now_, next);
    }
    now_ = t;
}

void Clock::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) {
        const auto before = frames_;
        advanceTo(nextFrame_);
        // A frame rate changed on the way moves nextFrame_ past the time aimed at, so no tick
        // came; this aims at the new one.
        if (frames_ == before) advanceTo(nextFrame_);
    }
}

}  // namespace rt
