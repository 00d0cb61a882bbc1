/*
 * Lets a player work the stage with keys, one or two switches, or by resting the pointer. Input
 * moves a highlight over targets taken from the screen; selecting one sends synthetic pointer
 * events, so content reacts as it does to a real press. A phase tracks what a selection means:
 * choosing a target, carrying a piece, or fixing a point on a surface across and then down.
 * Display generations tell when the targets are out of date, and the highlight's own drawing is
 * discounted from them. In locked mode, quitting takes a hold instead of a click.
 */
#include "runtime/access/Access.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/access/Synthetic.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"

namespace rt {

namespace {

// How often a scanning mode looks whether what it highlights has gone or moved.
constexpr double kWatchMs = 250;
// After a dwell has selected, the pointer must move this far before the next.
constexpr double kDwellRearm = 24;
// Progress is redrawn in this many steps, so a dwell of 1000 ms ticks every 25 ms.
constexpr int kDwellSteps = 40;

Point middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// x and y are in the parent's coordinates, so the parent converts them; an object without a parent
// is taken as already in stage coordinates.
Point originOnStage(const DisplayObject& o) {
    const Point at{o.x(), o.y()};
    return o.parent() ? o.parent()->localToGlobal(at) : at;
}

// Turns a flag on for the length of a scope: the pointer events sent meanwhile are ours.
class Flag {
  public:
    // Scopes must not nest: the end of an inner one clears the flag for the outer one as well.
    explicit Flag(bool& f) : f_(f) { f_ = true; }
    ~Flag() { f_ = false; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

  private:
    bool& f_;
};

}  // namespace

Access::Access(Runtime& rt, const PlayerSettings& settings)
    : rt_(rt), hold_(rt, [this] { return overlay(); }) {
    configure(settings);
    // The hook is not withdrawn by the destructor. It holds alive_ weakly instead, and does
    // nothing once this object has gone.
    rt_.clock.addTurnEndHook([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) watchIfChanged();
    });
}

// The timers and stage listeners capture this, so they must be withdrawn before the members go.
Access::~Access() {
    for (TimerToken* t : {&stepTimer_, &watchTimer_, &dwellTimer_}) rt_.clock.clearTimeout(*t);
    stopListening();
}

Stage* Access::stage() const { return rt_.stage.get(); }

// Made on first use, and null while there is no stage. Callers either check the result or have
// checked the stage before.
Overlay* Access::overlay() {
    if (!overlay_ && rt_.stage) overlay_ = std::make_unique<Overlay>(*rt_.stage);
    return overlay_.get();
}

bool Access::scanning() const {
    return settings_.access == AccessMode::Keys || settings_.access == AccessMode::TwoSwitches ||
           settings_.access == AccessMode::OneSwitch;
}

// Can be called again at any time: everything the former settings started is taken down before the
// new mode begins, so no timer, hold or half-finished stroke carries over.
void Access::configure(const PlayerSettings& settings) {
    settings_ = settings;
    settings_.problems.clear();
    for (TimerToken* t : {&stepTimer_, &watchTimer_, &dwellTimer_}) {
        rt_.clock.clearTimeout(*t);
        *t = {};
    }
    stopListening();
    hold_.end();
    holdBySelectKey_ = holdByQuitKey_ = holdByPointer_ = holdByDwell_ = false;
    hold_.setLocked(settings_.lock);
    phase_ = Phase::Targets;
    held_.reset();
    surface_.reset();
    strokeFrom_.reset();
    dwellOn_.reset();
    dwellBlockedAt_.reset();
    scan_ = Scan();
    overlay_.reset();
    // With access off but the lock on, the pointer listeners are still needed for holding the quit
    // button; highlight and timers are not.
    if (!stage() || (settings_.access == AccessMode::Off && !settings_.lock)) return;
    listen();
    if (settings_.access == AccessMode::Off) return;
    refresh();
    if (scanning()) watch();
    if (settings_.access == AccessMode::OneSwitch) scheduleStep();
}

void Access::setGuide(std::shared_ptr<const AccessGuide> guide) {
    guide_ = std::move(guide);
    if (stage() && settings_.access != AccessMode::Off) refresh();
}

void Access::listen() {
    // Each listener is stored with a weak reference to its stage, so stopListening can pass over a
    // stage that has since gone.
    auto s = rt_.stage;
    auto add = [&](const char* type, Listener fn) {
        listeners_.emplace_back(s, s->addEventListener(type, std::move(fn)));
    };
    add(events::Press, [this](Event& e) { pointerPressed(e); });
    add(events::Release, [this](Event&) {
        if (!holdByPointer_) return;
        holdByPointer_ = false;
        hold_.end();
    });
    if (settings_.access == AccessMode::Dwell)
        add(events::Move, [this](Event& e) {
            // Moves sent by this class are skipped, or carrying a piece to its place would count
            // as the player's pointer and start a new dwell.
            if (!synthetic_) pointerMoved({e.stageX, e.stageY});
        });
}

void Access::stopListening() {
    for (auto& [object, token] : listeners_)
        if (auto o = object.lock()) o->removeEventListener(token);
    listeners_.clear();
}

// ---- keys -------------------------------------------------------------------

Access::HostAction Access::key(const std::string& name, bool down) {
    // Full screen and quit are handed back for the host to carry out; all other keys are dealt
    // with here and return None.
    const bool quitKey = sameKey(name, "Ctrl+Q");
    if (sameKey(name, "F11"))
        return down && !settings_.lock ? HostAction::ToggleFullScreen : HostAction::None;
    if (quitKey && down) {
        if (!settings_.lock) return HostAction::Quit;
        // A key held down may report down repeatedly, so a hold already under way is not started
        // again.
        if (stage() && !hold_.holding()) {
            holdByQuitKey_ = true;
            hold_.begin({stage()->stageWidth() / 2, stage()->stageHeight() / 2});
        }
        return HostAction::None;
    }
    // What selects depends on the mode: Keys also takes Return and Space, TwoSwitches takes the
    // select key alone, and OneSwitch takes either switch because the timer does the moving.
    const bool switchKey = sameKey(name, settings_.nextKey) || sameKey(name, settings_.selectKey);
    const bool keysSelect =
        sameKey(name, "Return") || sameKey(name, "Space") || sameKey(name, settings_.selectKey);
    const bool selects = settings_.access == AccessMode::Keys ? keysSelect
                         : settings_.access == AccessMode::TwoSwitches
                             ? sameKey(name, settings_.selectKey)
                         : settings_.access == AccessMode::OneSwitch ? switchKey
                                                                     : false;
    if (!down) {
        // The two keys of Ctrl+Q may be let go in either order, so the release of any part of it
        // ends the hold.
        const bool quitGoes = quitKey || sameKey(name, "Q") || sameKey(name, "Left Ctrl") ||
                              sameKey(name, "Right Ctrl");
        if ((holdByQuitKey_ && quitGoes) || (holdBySelectKey_ && selects)) {
            holdByQuitKey_ = holdBySelectKey_ = false;
            hold_.end();
        }
        return HostAction::None;
    }
    if (!stage() || !scanning()) return HostAction::None;
    if (selects) {
        select();
    } else if (settings_.access == AccessMode::TwoSwitches) {
        if (sameKey(name, settings_.nextKey)) next();
    } else if (settings_.access == AccessMode::Keys) {
        if (sameKey(name, "Right"))
            next();
        else if (sameKey(name, "Left"))
            previous();
        else if (sameKey(name, "Down"))
            nextRow(+1);
        else if (sameKey(name, "Up"))
            nextRow(-1);
    }
    return HostAction::None;
}

// ---- moving the highlight -----------------------------------------------------

bool Access::pointPhase() const {
    return phase_ == Phase::PointAcross || phase_ == Phase::PointDown;
}

void Access::next() {
    refreshIfStale();
    if (pointPhase())
        sweepAt_ = (sweepAt_ + 1) % kSweepSteps;
    else
        scan_.next();
    moved();
}

void Access::previous() {
    refreshIfStale();
    // Adding kSweepSteps before the remainder keeps the value from going negative: from 0 it wraps
    // to kSweepSteps - 1.
    if (pointPhase())
        sweepAt_ = (sweepAt_ + kSweepSteps - 1) % kSweepSteps;
    else
        scan_.previous();
    moved();
}

void Access::nextRow(int step) {
    // A sweep has no rows, so up and down step the line just as left and right do.
    if (pointPhase()) return step > 0 ? next() : previous();
    refreshIfStale();
    if (step > 0)
        scan_.down();
    else
        scan_.up();
    moved();
}

void Access::moved() {
    follow();
    show();
    rt_.sound.tick();
}

Point Access::carryPoint(const Target& place) const {
    Stage* s = stage();
    auto held = held_.lock();
    // Putting back returns to the exact point of the press, so the piece ends where it was taken.
    if (place.kind == Target::Kind::PutBack || !s || !held) return pressedAt_;
    // The piece keeps its grab offset: the pointer goes where the piece's
    // origin (what mechanics judge by) lands on the place's point.
    const Point origin = originOnStage(*held), grab = s->pointer();
    // With the pointer at (110, 60), the piece's origin at (100, 50) and a place at (300, 200),
    // the pointer goes to (310, 210) and the origin lands on the place.
    return {place.at.x + grab.x - origin.x, place.at.y + grab.y - origin.y};
}

void Access::follow() {
    // The piece carried hangs over the place the highlight stands on, as it
    // would under a finger: a sticker copied from a panel is otherwise hidden
    // beneath the panel while it is carried.
    Stage* s = stage();
    const Target* t = scan_.current();
    if (phase_ != Phase::Carrying || settings_.access == AccessMode::Dwell || !s || !t ||
        !s->dragged() || s->dragged() != held_.lock())
        return;
    const auto before = displayGeneration();
    Flag ours(synthetic_);
    s->pointerMove(carryPoint(*t));
    drawn(before);
}

void Access::drawn(std::uint64_t before) {
    // What the highlight itself drew (or the piece it carries) changes no
    // target: the screen stays as it was taken, and the watch has nothing to see.
    const auto now = displayGeneration();
    // Moved on only if it was current before the drawing. If seen is 5 and before is 7, a change
    // of the screen is still unhandled, so 5 stays and the next check finds it.
    if (seenGeneration_ == before) seenGeneration_ = now;
    if (watchedGeneration_ == before) watchedGeneration_ = now;
}

void Access::progress(std::optional<Point> at, double done) {
    const auto before = displayGeneration();
    if (Overlay* o = overlay()) o->progress(at, done);
    drawn(before);
}

Point Access::sweepPoint() const {
    const Rect& b = surfaceBox_;
    // The half step puts the line in the middle of its strip, so it does not stand on the very
    // edge of the surface at either end.
    const double along = (sweepAt_ + 0.5) / kSweepSteps;
    if (phase_ == Phase::PointDown) return {chosenX_, b.y + b.height * along};
    return {b.x + b.width * along, b.y + b.height / 2};
}

void Access::show() {
    if (!stage()) return;
    if (settings_.access == AccessMode::Off) return;
    const auto before = displayGeneration();
    Overlay& o = *overlay();
    std::vector<Point> marks;
    // The start of a stroke stays marked until its end is chosen, in every phase.
    if (strokeFrom_) marks.push_back(*strokeFrom_);
    const Rect& b = surfaceBox_;
    switch (phase_) {
        case Phase::Targets:
        case Phase::Carrying:
            if (settings_.access == AccessMode::Dwell)
                o.ring(dwellOn_ ? dwellOn_->box : Rect{});
            else
                o.ring(scan_.box());
            o.guides({}, marks);
            break;
        case Phase::PointAcross: {
            const double x = sweepPoint().x;
            o.ring(b);
            o.guides({{{x, b.y}, {x, b.y + b.height}}}, marks);
            break;
        }
        case Phase::PointDown: {
            const double y = sweepPoint().y;
            o.ring(b);
            o.guides(
                {{{chosenX_, b.y}, {chosenX_, b.y + b.height}}, {{b.x, y}, {b.x + b.width, y}}},
                marks);
            break;
        }
    }
    // Drawing the highlight is no change of the screen's own.
    drawn(before);
}

// ---- targets ------------------------------------------------------------------

void Access::refresh() {
    retarget();
    show();
}

void Access::update() {
    refreshIfStale();
    show();
}

void Access::refreshIfStale() {
    // A piece that was released, replaced or destroyed by the content ends the carrying. endPhase
    // retargets by itself, hence the return.
    if (phase_ == Phase::Carrying) {
        auto held = held_.lock();
        if (!held || !stage() || stage()->dragged() != held) return endPhase();
    }
    if (pointPhase()) {
        auto s = surface_.lock();
        if (!s || !stage() || !shownOn(*s, *stage())) return endPhase();
    }
    if (displayGeneration() != seenGeneration_) retarget();
}

void Access::retarget() {
    Stage* s = stage();
    if (!s) return;
    // Noted even when a point phase returns on the next line: the surface box was fixed in
    // startPoints, and refreshIfStale checks separately that the surface is still shown.
    seenGeneration_ = displayGeneration();
    if (pointPhase()) return;
    auto targets = phase_ == Phase::Carrying ? carryTargets() : findTargets(*s, guide_.get());
    scan_.setTargets(std::move(targets), settings_.access != AccessMode::Keys);
    // While a piece is carried, resumeOn_ is left untouched, so it is still there when endPhase
    // comes back to the targets.
    if (phase_ != Phase::Targets) return;
    if (auto resume = resumeOn_.lock()) scan_.standOnObject(*resume);
    resumeOn_.reset();
}

std::vector<Target> Access::carryTargets() const {
    std::vector<Target> out;
    auto held = held_.lock();
    Stage* s = stage();
    if (!held || !s) return out;
    // Places that are hidden or have empty bounds are left out, since a highlight on them could
    // not be seen.
    if (guide_)
        for (const auto& place : guide_->dropPlaces(*held))
            if (place && shownOn(*place, *s) && !place->stageBounds().empty())
                out.push_back(
                    {Target::Kind::Place, place, place->stageBounds(), drawnPointOf(*place)});
    // With no usable place from the guide, the scene is divided into a grid so the piece can still
    // be dropped anywhere in it, to within a cell.
    if (out.empty()) {
        const Rect scene = guide_ ? guide_->sceneOf(*held) : AccessGuide().sceneOf(*held);
        for (int r = 0; r < kGridRows; ++r)
            for (int c = 0; c < kGridColumns; ++c) {
                const Rect cell{scene.x + scene.width * c / kGridColumns,
                                scene.y + scene.height * r / kGridRows, scene.width / kGridColumns,
                                scene.height / kGridRows};
                out.push_back({Target::Kind::Cell, nullptr, cell, middle(cell)});
            }
    }
    // Where it came from goes last, as a screen's buttons do.
    out.push_back({Target::Kind::PutBack, nullptr, heldFrom_, pressedAt_, true});
    sortReadingOrder(out);
    return out;
}

// ---- selecting ----------------------------------------------------------------

void Access::select() {
    // Brought up to date first, because the screen may have changed since the highlight was drawn;
    // this can also end the current phase.
    refreshIfStale();
    if (phase_ == Phase::PointAcross) {
        // The first selection fixes x; the second, in PointDown, combines it with the line's y.
        chosenX_ = sweepPoint().x;
        phase_ = Phase::PointDown;
        sweepAt_ = 0;
        moved();
        if (settings_.access == AccessMode::OneSwitch) scheduleStep();
        return;
    }
    if (phase_ == Phase::PointDown) {
        choosePoint(sweepPoint());
        afterSelect();
        return;
    }
    const Target* t = scan_.select();
    if (!t) {  // into a row
        moved();
        if (settings_.access == AccessMode::OneSwitch) scheduleStep();
        return;
    }
    const Target chosen = *t;  // the scan changes with what follows
    if (phase_ == Phase::Carrying)
        drop(chosen);
    else
        act(chosen);
    afterSelect();
}

void Access::afterSelect() {
    if (settings_.access == AccessMode::OneSwitch) {
        // One switch starts again from the beginning after a selection. In a point phase the sweep
        // was already set to 0, so the scan is left alone.
        if (!pointPhase()) scan_.restart();
        show();
        scheduleStep();
        return;
    }
    show();
}

void Access::act(const Target& t) {
    Stage* s = stage();
    if (!s) return;
    if (t.kind == Target::Kind::Surface) return startPoints(t);
    if (t.kind != Target::Kind::Element || !t.object) return;
    if (hold_.locked() && guide_ && guide_->quits(*t.object)) {
        // Held, not clicked: letting go of the switch (or the pointer leaving) cancels.
        (settings_.access == AccessMode::Dwell ? holdByDwell_ : holdBySelectKey_) = true;
        hold_.begin(middle(t.box));
        return;
    }
    // The press runs content code that may replace the stage; this copy keeps s valid until the
    // end.
    auto keep = rt_.stage;
    const auto before = s->dragged();
    {
        Flag ours(synthetic_);
        synthetic::press(*s, t.at);
    }
    const auto held = s->dragged();
    // Only a drag begun by this press is a pick-up. The pointer is then left down, and drop
    // releases it later.
    if (held && held != before) {
        resumeOn_ = t.object;
        return pickUp(held, t.at, held->stageBounds());
    }
    {
        // Nothing was picked up, so the release completes an ordinary click.
        Flag ours(synthetic_);
        s->pointerUp(t.at);
    }
    resumeOn_ = t.object;
    retarget();
}

void Access::pickUp(const std::shared_ptr<DisplayObject>& held, Point pressedAt, Rect from) {
    phase_ = Phase::Carrying;
    held_ = held;
    pressedAt_ = pressedAt;
    heldFrom_ = from;
    resumeOn_.reset();
    retarget();
    scan_.restart();
    moved();
    // Set after retarget and the first move, so that once the piece is dropped the highlight
    // returns to the piece rather than to what was pressed, such as the panel it was copied from.
    resumeOn_ = held;
}

void Access::drop(const Target& place, bool atPointer) {
    Stage* s = stage();
    auto held = held_.lock();
    if (!s || !held || s->dragged() != held) return endPhase();
    auto keep = rt_.stage;
    // With atPointer the piece is released where the player's pointer is, except for a put-back,
    // which needs the point of the original press.
    const Point to =
        atPointer && place.kind != Target::Kind::PutBack ? s->pointer() : carryPoint(place);
    {
        Flag ours(synthetic_);
        synthetic::slideAndRelease(*s, to);
    }
    endPhase();
}

void Access::startPoints(const Target& surface) {
    surface_ = surface.object;
    surfaceBox_ = surface.box;
    resumeOn_ = surface.object;
    strokeFrom_.reset();
    phase_ = Phase::PointAcross;
    sweepAt_ = 0;
    moved();
}

void Access::choosePoint(Point p) {
    Stage* s = stage();
    if (!s) return;
    // The first point starts the stroke. In a point phase the sweep then begins again across, to
    // find the second point; a dwell has no sweep and waits for the next rest.
    if (!strokeFrom_) {
        strokeFrom_ = p;
        if (pointPhase()) {
            phase_ = Phase::PointAcross;
            sweepAt_ = 0;
        }
        show();
        return;
    }
    const Point from = *strokeFrom_;
    strokeFrom_.reset();
    auto keep = rt_.stage;
    {
        Flag ours(synthetic_);
        synthetic::press(*s, from);
        synthetic::slideAndRelease(*s, p);
    }
    // After a complete stroke, sweeping returns to the targets; for a dwell the phase was Targets
    // all along, so a fresh set is enough.
    if (pointPhase())
        endPhase();
    else
        retarget();
}

void Access::endPhase() {
    // The surface must be remembered before it is reset below, or the highlight would lose its
    // place after a stroke.
    if (!resumeOn_.lock())
        if (auto surface = surface_.lock()) resumeOn_ = surface;
    phase_ = Phase::Targets;
    held_.reset();
    surface_.reset();
    strokeFrom_.reset();
    retarget();
    show();
}

// ---- one switch and the watch ---------------------------------------------------

double Access::nextStepAt() const {
    // Infinity means that no step is pending.
    return stepTimer_ ? nextStepAt_ : std::numeric_limits<double>::infinity();
}

// Replaces a pending step, so a selection gives the player a full interval again. A scanMs of 1500
// sweeps every 500 ms; 450 would give 150 and is raised to 200.
void Access::scheduleStep() {
    rt_.clock.clearTimeout(stepTimer_);
    // A sweeping line moves faster than the highlight between targets: it has more steps.
    const double interval = pointPhase() ? std::max(200.0, settings_.scanMs / 3) : settings_.scanMs;
    nextStepAt_ = rt_.clock.now() + interval;
    stepTimer_ = rt_.clock.setTimeout(interval, [this] {
        // This timer has fired, so its token is cleared before next() runs and does not pass for a
        // pending step.
        stepTimer_ = {};
        next();
        scheduleStep();
    });
}

// Looks once and does not rearm itself. watchIfChanged starts it again at the end of a turn in
// which the display has changed, so a still screen costs no timer.
void Access::watch() {
    watchTimer_ = rt_.clock.setTimeout(kWatchMs, [this] {
        watchTimer_ = {};
        Stage* s = stage();
        if (s && displayGeneration() != seenGeneration_) {
            // A change elsewhere on the screen is no reason to retarget; what counts is whether
            // the target under the highlight still holds. Cells and the put-back have no object
            // and go stale only with the piece carried.
            const Target* c = scan_.standing();
            bool stale = !c;
            // Gone, moved, or covered by what came since (a screen over a menu).
            if (c && c->object)
                stale = !shownOn(*c->object, *s) || c->object->stageBounds() != c->box ||
                        (c->kind == Target::Kind::Element &&
                         elementReachedAt(*s, c->at) != c->object.get());
            if (phase_ == Phase::Carrying) stale = stale || s->dragged() != held_.lock();
            if (stale) {
                refreshIfStale();
                show();
            }
        }
        // Content put on the stage later goes beneath the highlight again.
        if (overlay_ && overlay_->covered()) show();
        // Taken last, so that what the look itself drew does not start another one.
        watchedGeneration_ = displayGeneration();
    });
}

void Access::watchIfChanged() {
    if (scanning() && !watchTimer_ && stage() && displayGeneration() != watchedGeneration_) watch();
}

// ---- dwell --------------------------------------------------------------------

std::optional<Target> Access::under(Point p) const {
    Stage* s = stage();
    if (!s) return std::nullopt;
    const auto& all = scan_.targets();
    // The element a press would reach wins, even if a smaller target's box lies over the point.
    // Failing that, the smallest box containing it is taken: a 50 by 50 button before the 400 by
    // 300 board around it.
    if (phase_ == Phase::Targets)
        if (const DisplayObject* reached = elementReachedAt(*s, p))
            for (const auto& t : all)
                if (t.object.get() == reached) return t;
    const Target* best = nullptr;
    for (const auto& t : all)
        if (t.box.contains(p) &&
            (!best || t.box.width * t.box.height < best->box.width * best->box.height))
            best = &t;
    if (best) return *best;
    return std::nullopt;
}

void Access::pointerMoved(Point p) {
    // After a dwell at (100, 100), the pointer at (115, 115) is about 21 away and still blocked;
    // at (120, 115) it is 25 away and dwelling starts afresh.
    if (dwellBlockedAt_) {
        if (std::hypot(p.x - dwellBlockedAt_->x, p.y - dwellBlockedAt_->y) < kDwellRearm) return;
        dwellBlockedAt_.reset();
    }
    refreshIfStale();
    const auto now = under(p);
    // Leaving the quit button cancels a hold that a dwell started, as letting go of the switch
    // does in the other modes.
    if (holdByDwell_ && hold_.holding() &&
        (!now || !now->object || !guide_ || !guide_->quits(*now->object))) {
        holdByDwell_ = false;
        hold_.end();
    }
    if (now && dwellOn_ && sameTarget(*now, *dwellOn_)) return;  // still waiting over it
    rt_.clock.clearTimeout(dwellTimer_);
    dwellTimer_ = {};
    dwellOn_ = now;
    if (!now) {
        progress(std::nullopt);
        show();
        return;
    }
    dwellSince_ = rt_.clock.now();
    moved();
    dwellTick();
}

void Access::dwellTick() {
    Stage* s = stage();
    if (!s || !dwellOn_) return;
    const double waited = rt_.clock.now() - dwellSince_;
    // The small tolerance accepts a timer that fires a rounding error short of the full time,
    // instead of setting one more tiny wait.
    if (waited + 1e-6 >= settings_.dwellMs) {
        dwellTimer_ = {};
        progress(std::nullopt);
        // Copied and cleared first, because the selection below changes the targets. The block is
        // set before it too, so a resting pointer does not select twice.
        const Target t = *dwellOn_;
        dwellOn_.reset();
        dwellBlockedAt_ = s->pointer();
        dwellSelect(t);
        show();
        return;
    }
    progress(s->pointer(), waited / settings_.dwellMs);
    const double stepMs = settings_.dwellMs / kDwellSteps;
    dwellTimer_ =
        rt_.clock.setTimeout(std::min(stepMs, settings_.dwellMs - waited), [this] { dwellTick(); });
}

void Access::dwellSelect(const Target& t) {
    Stage* s = stage();
    if (!s) return;
    // A grid cell is coarse, so the piece is dropped at the pointer itself; a known place takes
    // the piece at its own point.
    if (phase_ == Phase::Carrying) return drop(t, t.kind == Target::Kind::Cell);
    if (t.kind == Target::Kind::Surface) {
        // Two dwells on the board: where the stroke starts, then where it ends.
        if (surface_.lock() != t.object) {
            // A start point set on another board does not belong to this stroke.
            strokeFrom_.reset();
            surface_ = t.object;
        }
        surfaceBox_ = t.box;
        choosePoint(s->pointer());
        // An empty strokeFrom_ means the stroke has just been completed, so the next dwell on the
        // board begins a new one.
        if (!strokeFrom_) surface_.reset();
        return;
    }
    strokeFrom_.reset();
    surface_.reset();
    act(t);
}

void Access::pointerPressed(Event& e) {
    if (synthetic_ || !hold_.locked() || !guide_ || !e.target()) return;
    // The press may land on a child of the quit button, so its ancestors are tried as well.
    for (const DisplayObject* o = e.target(); o; o = o->parent())
        if (guide_->quits(*o)) {
            holdByPointer_ = true;
            hold_.begin(middle(o->stageBounds()));
            return;
        }
}

}  // namespace rt
