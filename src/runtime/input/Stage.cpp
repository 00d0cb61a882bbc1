#include "runtime/input/Stage.h"

#include <algorithm>

#include "runtime/core/Runtime.h"
#include "runtime/loader/Movie.h"
#include "runtime/timeline/Clip.h"
#include "runtime/timeline/PlayingClips.h"

namespace rt {

namespace {

std::vector<DisplayObjectPtr> selfAndAncestors(const DisplayObjectPtr& o) {
    std::vector<DisplayObjectPtr> path;
    if (!o) return path;
    path.push_back(o);
    for (DisplayObject* p = o->parent(); p; p = p->parent())
        if (auto sp = p->weak_from_this().lock()) path.push_back(std::move(sp));
    return path;
}

// Each clip with the number of times code had sent its playhead when the tick began.
struct TakenClip {
    ClipPtr clip;
    std::uint64_t playheadMoves;
};

void collectClips(const DisplayObjectPtr& o, std::vector<TakenClip>& out) {
    if (auto c = std::dynamic_pointer_cast<Clip>(o)) out.push_back({c, c->playheadMoves()});
    if (auto* k = dynamic_cast<Container*>(o.get()))
        for (auto& child : k->children()) collectClips(child, out);
}

}  // namespace

Stage::Stage(double width, double height) : width_(width), height_(height) {}

void Stage::setSize(double w, double h) {
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    changed();
}

void Stage::setBackground(std::uint32_t rgb) {
    if (rgb == background_) return;
    background_ = rgb;
    changed();
}

DisplayObjectPtr Stage::targetIn(const DisplayObjectPtr& o, Point p) const {
    if (!o->visible() || dormant(*o)) return nullptr;
    auto* c = dynamic_cast<Container*>(o.get());
    if (!c) {
        if (!o->mouseEnabled() || !o->pointerTargetable()) return nullptr;
        return o->hitTestPoint(p.x, p.y, true) ? o : nullptr;
    }
    if (!c->mouseChildren()) {
        if (!c->mouseEnabled()) return nullptr;
        return c->hitTestPoint(p.x, p.y, true) ? o : nullptr;
    }
    const auto kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const auto& child = *it;
        if (!child->visible() || dormant(*child)) continue;
        // Containers decide for themselves: one switched off still lets its
        // children take the pointer.
        if (child->pointerTargetable() || dynamic_cast<Container*>(child.get())) {
            if (auto hit = targetIn(child, p)) return hit;
            continue;
        }
        // Drawn leaves are hit on behalf of their container, when it takes the pointer.
        if (c->mouseEnabled() && child->mouseEnabled() && child->hitTestPoint(p.x, p.y, true))
            return o;
    }
    return nullptr;
}

DisplayObjectPtr Stage::pointerTarget(Point p) {
    // Art beyond the stage's edge is not shown there (a wider window has bars).
    if (!(p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_)) return nullptr;
    auto self = shared_from_this();
    auto hit = targetIn(self, p);
    return hit == self ? nullptr : hit;
}

DisplayObjectPtr Stage::clickTarget(const DisplayObjectPtr& pressed,
                                    const DisplayObjectPtr& released) {
    if (pressed == released) return pressed;
    const DisplayObject* screen = screenOf(*pressed);
    if (screenOf(*released) != screen) return nullptr;
    const auto pressPath = selfAndAncestors(pressed);
    DisplayObjectPtr common;
    for (auto& o : selfAndAncestors(released))
        if (std::find(pressPath.begin(), pressPath.end(), o) != pressPath.end()) {
            common = o;
            break;
        }
    // Only two parts of one named element below the screen make a click.
    bool insideNamed = false;
    for (const DisplayObject* o = common.get(); o && o != screen; o = o->parent())
        if (!o->name().empty()) insideNamed = true;
    return insideNamed ? common : nullptr;
}

void Stage::dispatchPointer(const DisplayObjectPtr& target, const char* type) {
    Event e(type, true);
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    if (target)
        target->dispatchEvent(e);
    else
        dispatchEvent(e);
}

void Stage::updateHover(const DisplayObjectPtr& target) {
    auto before = selfAndAncestors(hovered_.lock());
    hovered_ = target;
    if (before.empty()) return;
    auto now = selfAndAncestors(target);
    for (auto& o : before) {
        if (std::find(now.begin(), now.end(), o) != now.end()) continue;
        if (o.get() == this) continue;
        Event e(events::Out);
        e.stageX = pointer_.x;
        e.stageY = pointer_.y;
        o->dispatchEvent(e);
    }
}

DisplayObjectPtr Stage::pointerArrives(Point p) {
    pointer_ = p;
    followDrag();
    auto target = pointerTarget(p);
    updateHover(target);
    return target;
}

void Stage::pointerMove(Point p) {
    auto self = shared_from_this();
    auto target = pointerArrives(p);
    dispatchPointer(target, events::Move);
}

void Stage::pointerDown(Point p) {
    auto self = shared_from_this();
    auto target = pointerArrives(p);
    pressed_ = target ? target : self;
    pressActive_ = true;
    dispatchPointer(target, events::Press);
}

void Stage::pointerUp(Point p) {
    auto self = shared_from_this();
    auto target = pointerArrives(p);
    // The stage stands for "nothing" on either side.
    DisplayObjectPtr releasedOn = target ? target : self;
    DisplayObjectPtr clicked;
    if (pressActive_)
        if (auto pressedOn = pressed_.lock()) clicked = clickTarget(pressedOn, releasedOn);
    pressActive_ = false;
    pressed_.reset();
    // Any release lets go of the piece held, wherever the finger is (a piece
    // clamped by its bounds may lie beside it); release listeners still see it held.
    auto held = drag_.object.lock();
    dispatchPointer(target, events::Release);
    if (held && drag_.object.lock() == held) stopDrag();
    if (clicked) dispatchPointer(clicked == self ? nullptr : clicked, events::Click);
}

void Stage::startDrag(const DisplayObjectPtr& object, bool lockCenter, std::optional<Rect> bounds) {
    stopDrag();
    if (!object) return;
    Point at = object->parent() ? object->parent()->globalToLocal(pointer_) : pointer_;
    drag_.object = object;
    drag_.offset = lockCenter ? Point{} : Point{object->x() - at.x, object->y() - at.y};
    drag_.bounds = bounds;
    followDrag();
}

void Stage::stopDrag() { drag_ = {}; }

void Stage::followDrag() {
    auto o = drag_.object.lock();
    if (!o) return;
    // An object of an unloaded movie does nothing, a copy outside its root included.
    if (dormant(*o)) {
        stopDrag();
        return;
    }
    Point at = o->parent() ? o->parent()->globalToLocal(pointer_) : pointer_;
    double x = at.x + drag_.offset.x, y = at.y + drag_.offset.y;
    if (drag_.bounds) {
        const Rect& b = *drag_.bounds;
        x = std::clamp(x, std::min(b.x, b.x + b.width), std::max(b.x, b.x + b.width));
        y = std::clamp(y, std::min(b.y, b.y + b.height), std::max(b.y, b.y + b.height));
    }
    o->setPosition(x, y);
}

void Stage::tick() {
    auto self = shared_from_this();
    std::vector<TakenClip> clips;
    collectClips(self, clips);
    for (auto& [c, moves] : clips) {
        // An earlier clip's action may have taken this one off the display.
        if (c->stage() != this || dormant(*c)) continue;
        // Sent to a frame by an earlier clip's script: it shows that frame.
        if (c->playheadMoves() != moves) continue;
        c->advance();
    }
    DisplayObject::broadcastEnterFrame();
}

bool Stage::nothingToTick() const {
    Runtime& rt = runtime();
    if (rt.frameListeners->anyListening()) return false;
    return !rt.playingClips->any(
        [this](const Clip& c) { return c.stage() == this && !dormant(c); });
}

}  // namespace rt
