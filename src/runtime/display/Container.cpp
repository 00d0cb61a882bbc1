/*
 * Keeps the ordered child list of a display tree node and the parent link of each child in step
 * with it. Every structural change follows one order: edit the list, set or clear the parent
 * links, report the change for redrawing, and only then tell the subtree, because handlers run
 * synchronously and may edit the tree again. Bounds, hit tests and inertness are worked out by
 * recursing through the children.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <unordered_set>

namespace rt {

namespace {

void collectPreorder(const DisplayObjectPtr& o, std::vector<DisplayObjectPtr>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<Container*>(o.get()))
        for (auto& child : c->children()) collectPreorder(child, out);
}

// Every object of the subtree hears the event, parents first. Handlers may
// change the tree, so the subtree is taken first; an object that has meanwhile
// left (for added) or come back (for removed) is skipped.
void tellSubtree(const DisplayObjectPtr& top, const char* type, bool wantOnStage) {
    std::vector<DisplayObjectPtr> all;
    collectPreorder(top, all);
    for (auto& o : all) {
        // Asked afresh for each object, since the handlers of the one before may have moved it.
        if ((o->stage() != nullptr) != wantOnStage) continue;
        Event e(type);
        o->dispatchEvent(e);
    }
}

}  // namespace

Container::~Container() {
    // Children still referenced elsewhere must not point at a dead parent.
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObjectPtr Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

DisplayObjectPtr Container::childByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int Container::childIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

bool Container::contains(const DisplayObject& descendant) const {
    for (const DisplayObject* o = &descendant; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void Container::addChild(DisplayObjectPtr child) {
    if (!child) return;
    int top = numChildren();
    // A child already here leaves its slot before it is put back, so the top index is one less:
    // with three children it is 2, not 3.
    if (child->parent_ == this) --top;
    addChildAt(std::move(child), top);
}

void Container::addChildAt(DisplayObjectPtr child, int index) {
    // A loop of parents would make every walk up to the root endless.
    if (!child) return;
    // A container cannot hold itself or one of its own ancestors.
    for (const DisplayObject* p = this; p; p = p->parent())
        if (p == child.get()) return;
    if (child->parent_ == this) {
        setChildIndex(child, index);
        return;
    }
    if (child->parent_) child->parent_->removeChild(child);
    // A Removed handler may have put it somewhere else already.
    if (child->parent_) return;
    // Clamped only now, because the Removed handlers run above may have changed the number of
    // children.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    changed();
    if (stage()) tellSubtree(child, events::Added, true);
}

void Container::removeChild(const DisplayObjectPtr& child) {
    // The parent check also guarantees that childIndex finds it.
    if (!child || child->parent_ != this) return;
    removeChildAt(childIndex(*child));
}

void Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    // This reference keeps the child alive once the list has let go of it, until its handlers have
    // run.
    DisplayObjectPtr child = children_[static_cast<std::size_t>(index)];
    const bool wasOnStage = stage() != nullptr;
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    changed();
    if (wasOnStage) tellSubtree(child, events::Removed, false);
}

void Container::removeAllChildren() {
    if (children_.empty()) return;
    std::vector<DisplayObjectPtr> gone;
    // The list is emptied before any handler runs, so children that a handler adds here go into
    // the new list and are not swept away.
    gone.swap(children_);
    const bool wasOnStage = stage() != nullptr;
    for (auto& c : gone) c->parent_ = nullptr;
    changed();
    if (wasOnStage)
        for (auto& c : gone) tellSubtree(c, events::Removed, false);
}

void Container::insertChildren(std::vector<std::pair<int, DisplayObjectPtr>> added) {
    // A child with no parent can be an ancestor only as the top of this tree.
    const DisplayObject* top = root();
    std::unordered_set<const DisplayObject*> seen;
    // Drops nulls, children that have a parent, the root of this tree and repeats, so that each
    // object left can be linked exactly once.
    std::erase_if(added, [&](const auto& a) {
        return !a.second || a.second->parent_ || a.second.get() == top ||
               !seen.insert(a.second.get()).second;
    });
    if (added.empty()) return;
    std::stable_sort(added.begin(), added.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DisplayObjectPtr> merged;
    merged.reserve(children_.size() + added.size());
    std::size_t next = 0;
    // Indexes refer to the list as it was before the call. With children A, B and additions X at
    // 0, Y at 1 and Z at 1, the result is X, A, Y, Z, B. A negative index lands at the bottom, one
    // past the end on top.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        for (; next < added.size() && added[next].first <= static_cast<int>(i); ++next)
            merged.push_back(added[next].second);
        merged.push_back(std::move(children_[i]));
    }
    for (; next < added.size(); ++next) merged.push_back(added[next].second);
    // Until this line the old list holds moved-out pointers, so nothing that reads the children
    // may run during the merge.
    children_ = std::move(merged);
    for (auto& a : added) a.second->parent_ = this;
    changed();
    if (!stage()) return;
    for (auto& a : added) tellSubtree(a.second, events::Added, true);
}

void Container::removeChildren(const std::vector<DisplayObjectPtr>& gone) {
    std::unordered_set<const DisplayObject*> out;
    std::vector<DisplayObjectPtr> taken;
    // The set drops repeats and makes the sweep below a single pass; the vector keeps the given
    // order for the events and holds the children alive.
    for (const auto& c : gone)
        if (c && c->parent_ == this && out.insert(c.get()).second) taken.push_back(c);
    if (taken.empty()) return;
    const bool wasOnStage = stage() != nullptr;
    std::erase_if(children_, [&](const DisplayObjectPtr& c) { return out.count(c.get()) > 0; });
    for (auto& c : taken) c->parent_ = nullptr;
    changed();
    if (!wasOnStage) return;
    for (auto& c : taken) tellSubtree(c, events::Removed, false);
}

void Container::setChildIndex(const DisplayObjectPtr& child, int index) {
    int from = child ? childIndex(*child) : -1;
    if (from < 0) return;
    // The index is the final position: moving A to 2 in A, B, C first leaves B, C and then gives
    // B, C, A. No Added or Removed is sent, as the child never leaves the tree.
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from) return;
    // The argument may refer to an element of this very list, which the erase would overwrite or
    // destroy.
    DisplayObjectPtr keep = child;
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    changed();
}

void Container::setRasterCached(bool on) {
    if (on == rasterCached_) return;
    rasterCached_ = on;
    changed();
}

Rect Container::localBounds() const {
    Rect r;
    for (auto& c : children_)
        if (c->visible()) r = r.united(c->localMatrix().mapRect(c->localBounds()));
    return r;
}

bool Container::hitShapeLocal(Point local) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const auto& c = *it;
        const Matrix m = c->localMatrix();
        // A child scaled to 0 has no inverse matrix, so it is passed over before the point is
        // mapped into its coordinates.
        if (c->visible() && m.determinant() != 0 && c->hitShapeLocal(m.inverted().apply(local)))
            return true;
    }
    return false;
}

void Container::makeInert() {
    DisplayObject::makeInert();
    // A copy of the list holds the children and keeps the loop valid if an override of makeInert
    // changes the list. The children stay attached.
    auto kids = children_;
    for (auto& c : kids) c->makeInert();
}

}  // namespace rt
