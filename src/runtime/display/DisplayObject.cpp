#include "runtime/display/DisplayObject.h"

#include <algorithm>

#include "runtime/core/Runtime.h"
#include "runtime/display/Container.h"

namespace rt {

namespace {

// Process-wide on purpose: a host only compares it with the value it drew,
// and listener tokens only need to be unique.
std::uint64_t generation = 1;
std::uint64_t nextListenerId = 1;

}  // namespace

std::uint64_t displayGeneration() { return generation; }
void bumpDisplayGeneration() { ++generation; }

bool DisplayObject::silenced() const { return inert_ || (origin_ && origin_->unloaded()); }

DisplayObject::~DisplayObject() {
    if (auto list = frameList_.lock())
        std::replace(list->objects_.begin(), list->objects_.end(), this,
                     static_cast<DisplayObject*>(nullptr));
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o)->asStage();
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

namespace {

// Whether this object's ancestors all show and lead to the stage: a change to
// it (its own visibility included) can then change what is drawn.
bool ancestorsShow(const DisplayObject& o) {
    const DisplayObject* at = &o;
    for (; at->parent(); at = at->parent())
        if (!at->parent()->visible()) return false;
    return const_cast<DisplayObject*>(at)->asStage() != nullptr;
}

}  // namespace

void DisplayObject::changed() {
    if (visible_ && ancestorsShow(*this)) bumpDisplayGeneration();
}

#define RT_SET(field, value)  \
    do {                      \
        if (field != value) { \
            field = value;    \
            changed();        \
        }                     \
    } while (false)

void DisplayObject::setX(double v) { RT_SET(x_, v); }
void DisplayObject::setY(double v) { RT_SET(y_, v); }
void DisplayObject::setPosition(double x, double y) {
    RT_SET(x_, x);
    RT_SET(y_, y);
}
void DisplayObject::setScaleX(double v) { RT_SET(scaleX_, v); }
void DisplayObject::setScaleY(double v) { RT_SET(scaleY_, v); }
void DisplayObject::setRotation(double degrees) { RT_SET(rotation_, degrees); }
void DisplayObject::setAlpha(double v) { RT_SET(alpha_, v); }
void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    // Shown or hidden, the object's pixels change either way.
    if (ancestorsShow(*this)) bumpDisplayGeneration();
}
void DisplayObject::setGlow(std::optional<Glow> g) { RT_SET(glow_, g); }
void DisplayObject::setTint(std::optional<std::uint32_t> rgb) { RT_SET(tint_, rgb); }

#undef RT_SET

void DisplayObject::copyTransformFrom(const DisplayObject& other) {
    setPosition(other.x_, other.y_);
    setScaleX(other.scaleX_);
    setScaleY(other.scaleY_);
    setRotation(other.rotation_);
}

void DisplayObject::clearEffects() {
    setGlow(std::nullopt);
    setTint(std::nullopt);
}

const Value& DisplayObject::prop(const std::string& key) const {
    static const Value none;
    auto it = props_.find(key);
    return it == props_.end() ? none : it->second;
}

void DisplayObject::setProp(const std::string& key, Value v) { props_[key] = std::move(v); }
bool DisplayObject::hasProp(const std::string& key) const { return props_.count(key) != 0; }

void DisplayObject::makeInert() {
    inert_ = true;
    removeAllListeners();
}

ListenerToken DisplayObject::addEventListener(const std::string& type, Listener fn) {
    ListenerToken token{nextListenerId++};
    // An inert object's listeners never run again, so none are kept.
    if (inert_ || !fn) return token;
    listeners_.push_back(
        std::make_shared<ListenerEntry>(ListenerEntry{token.id, type, std::move(fn)}));
    // Joins the list of the runtime current now; one whose runtime has gone
    // (or that was dropped as silent) joins afresh.
    if (type == events::EnterFrame && frameList_.expired()) {
        const auto& list = runtime().frameListeners;
        frameList_ = list;
        list->objects_.push_back(this);
    }
    return token;
}

void DisplayObject::removeEventListener(ListenerToken token) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const auto& l) { return l->id == token.id; });
    if (it == listeners_.end()) return;
    (*it)->removed = true;
    listeners_.erase(it);
}

void DisplayObject::removeAllListeners() {
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
}

bool DisplayObject::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& l) { return l->type == type; });
}

void DisplayObject::callListeners(Event& e) {
    // Objects of an unloaded movie outside its root (copies added elsewhere) are silent too.
    if (silenced()) return;
    // The listeners registered when this node's turn comes; ones removed by an
    // earlier listener are skipped through their flag.
    std::vector<std::shared_ptr<ListenerEntry>> turn;
    for (auto& l : listeners_)
        if (l->type == e.type()) turn.push_back(l);
    for (auto& l : turn) {
        if (l->removed) continue;
        e.currentTarget_ = this;
        l->fn(e);
    }
}

void DisplayObject::dispatchEvent(Event& e) {
    // The path is fixed and held when dispatch starts: a handler may remove any
    // of these objects (or unload their movie) and they stay alive until we return.
    std::vector<DisplayObject*> path{this};
    std::vector<DisplayObjectPtr> hold;
    if (auto self = weak_from_this().lock()) hold.push_back(std::move(self));
    if (e.bubbles()) {
        for (DisplayObject* p = parent_; p; p = p->parent_) {
            path.push_back(p);
            if (auto sp = p->weak_from_this().lock()) hold.push_back(std::move(sp));
        }
    }
    e.target_ = this;
    for (DisplayObject* node : path) node->callListeners(e);
    e.currentTarget_ = nullptr;
}

void DisplayObject::broadcastEnterFrame() { runtime().frameListeners->broadcast(); }

void FrameListeners::broadcast() {
    std::vector<DisplayObjectPtr> snapshot;
    snapshot.reserve(objects_.size());
    for (auto& entry : objects_) {
        if (!entry) continue;
        if (entry->silenced()) {
            entry->frameList_.reset();
            entry = nullptr;
            continue;
        }
        if (auto sp = entry->weak_from_this().lock()) snapshot.push_back(std::move(sp));
    }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    // Only the snapshot is used from here on: a listener may add to the list.
    for (auto& o : snapshot) {
        if (o->silenced()) continue;
        Event e(events::EnterFrame);
        o->dispatchEvent(e);
    }
}

bool FrameListeners::anyListening() const {
    return std::any_of(objects_.begin(), objects_.end(), [](const DisplayObject* o) {
        return o && !o->silenced() && o->hasEventListener(events::EnterFrame);
    });
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::stageMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return stageMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return stageMatrix().inverted().apply(p); }

Rect DisplayObject::stageBounds() const { return stageMatrix().mapRect(localBounds()); }

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    return (space.stageMatrix().inverted() * stageMatrix()).mapRect(localBounds());
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (shapeFlag) {
        // Flattened to nothing (a scale of 0): no point maps back into it.
        const Matrix m = stageMatrix();
        return m.determinant() != 0 && hitShapeLocal(m.inverted().apply({x, y}));
    }
    Rect b = stageBounds();
    return !b.empty() && b.contains({x, y});
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return stageBounds().intersects(other.stageBounds());
}

bool DisplayObject::hitShapeLocal(Point local) const {
    Rect b = localBounds();
    return !b.empty() && b.contains(local);
}

}  // namespace rt
