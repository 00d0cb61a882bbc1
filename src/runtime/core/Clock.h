#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

// What a timer can belong to (a display object): the timer is dropped once its
// owner is released or has gone quiet (its movie unloaded).
class TimerOwner {
  public:
    virtual bool silenced() const = 0;

  protected:
    ~TimerOwner() = default;
};
struct Runtime;

struct TimerToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The loop's sense of time, virtual or real. One turn of the loop runs, in
// this order: the turn hooks, then the tasks posted before the turn began,
// then the timers due by now (earliest first; those set during the turn wait
// for the next one), then a frame tick when one is due. Within a tick the
// stage advances playheads and runs frame actions, then broadcasts the
// per-frame callbacks. The first tick comes one frame interval after start
// (or after setFrameRate), so advanceBy(1000) at 24 fps gives 24 ticks.
//
// A still screen costs nothing: while the idle check says a tick would do
// nothing, frame ticks are counted but not run, the clock steps straight to
// the next timer or task, and untilNextDue() leaves frame ticks out.
class Clock {
  public:
    double now() const { return now_; }  // milliseconds since start
    // Milliseconds until the next frame tick or timer is due (0 when one is due
    // now), so that a host can sleep until then; frame ticks that would do
    // nothing are left out (infinity when nothing at all is due).
    double untilNextDue() const;
    double frameRate() const { return fps_; }
    void setFrameRate(double fps);
    double frameInterval() const { return 1000.0 / fps_; }

    // One-shot timer. With an owner, the timer is dropped when the owner is
    // released or its movie unloaded.
    TimerToken setTimeout(double ms, std::function<void()> fn,
                          std::weak_ptr<const TimerOwner> owner = {});
    void clearTimeout(TimerToken token);
    // Runs on the next loop turn, never inside the current call.
    void post(std::function<void()> fn);
    void setFrameHandler(std::function<void()> fn) { onFrame_ = std::move(fn); }
    // True when a frame tick now would do nothing (nothing plays, nobody
    // listens for frames). Without one every tick runs.
    void setIdleCheck(std::function<bool()> fn) { idleCheck_ = std::move(fn); }
    // Something to run at the start of every turn (draining a device's queue).
    void addTurnHook(std::function<void()> fn) { hooks_.push_back(std::move(fn)); }
    // Something to run at the end of every turn, after its frame tick, when
    // what the turn changed can be seen (and a timer set for it still counts).
    void addTurnEndHook(std::function<void()> fn) { endHooks_.push_back(std::move(fn)); }

    // Runs every turn due up to `t` in time order and leaves now() at t.
    void advanceTo(double t);
    // Follows a real clock (milliseconds on the same origin as now()). A loop
    // that stalled (a closed lid, a slow disk) must not replay every missed
    // frame in one go, each with its sounds: when more than 3 frame ticks are
    // due, only the next 3 run and the rest of the gap is taken off the clock
    // for good, so now() then lags the real clock by it. Timers are in clock
    // time, so they keep their remaining delays and their order.
    //
    // Time spent still (no frame tick to run, no timer, no task) is not a
    // stall: it is passed over first, without running any turn.
    void followRealTime(double realMs);
    // Moves a still clock on to the real time `realMs` (or to the next timer,
    // if earlier) without running a turn, so that input arriving after a long
    // sleep is handled at its own time; does nothing unless the clock is still.
    void passStillTime(double realMs);
    static constexpr int maxCatchUpFrames = 3;
    void advanceBy(double ms) { advanceTo(now_ + ms); }
    // Runs exactly the turns up to and including the next frame tick.
    void advanceFrames(int n);
    // Runs posted tasks (and what they post) without moving time.
    void runPosted();
    std::uint64_t framesTicked() const { return frames_; }
    // The runtime this clock belongs to: it is made current while a turn runs.
    void setRuntime(Runtime* owner) { owner_ = owner; }

  private:
    struct Timer {
        std::uint64_t id;
        double due;
        std::function<void()> fn;
        std::weak_ptr<const TimerOwner> owner;
        bool hasOwner;
    };
    static void runHooks(const std::vector<std::function<void()>>& hooks);
    bool ownerGone(const Timer& t) const;
    void runTurnsTo(double t);
    bool framesIdle() const;
    // Counts, without running them, the ticks due before `t` (through `t` when `through`).
    void skipFrames(double t, bool through);
    void passStillTimeTo(double t);

    double now_ = 0;
    double fps_ = 24;
    double nextFrame_ = 1000.0 / 24;
    std::uint64_t frames_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<Timer> timers_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> onFrame_;
    std::function<bool()> idleCheck_;
    std::vector<std::function<void()>> hooks_, endHooks_;
    Runtime* owner_ = nullptr;
    double realTimeLost_ = 0;  // real time taken off the clock after stalls
};

}  // namespace rt
