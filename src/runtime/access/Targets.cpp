#include "runtime/access/Targets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/access/AccessGuide.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"

namespace rt {

namespace {

// Something reacts when the pointer presses, releases or clicks on it. A
// screen's own root (the drawing board listens there) and the stage are the
// ground the elements stand on, not targets.
bool listened(const DisplayObject& o) {
    if (o.parent() == nullptr || isMovieRoot(o)) return false;
    return o.hasEventListener(events::Press) || o.hasEventListener(events::Release) ||
           o.hasEventListener(events::Click);
}

void collect(const DisplayObjectPtr& o, std::vector<DisplayObjectPtr>& out) {
    if (!o->visible() || dormant(*o)) return;
    if (listened(*o)) out.push_back(o);
    if (auto* c = dynamic_cast<Container*>(o.get()))
        for (const auto& child : c->children()) collect(child, out);
}

// The element a press at p reaches: the nearest listened-to object holding
// what the pointer hits there.
}  // namespace

const DisplayObject* elementReachedAt(Stage& stage, Point p) {
    DisplayObjectPtr hit = stage.pointerTarget(p);
    for (const DisplayObject* o = hit.get(); o; o = o->parent())
        if (listened(*o)) return o;
    return nullptr;
}

bool shownOn(const DisplayObject& o, const Stage& stage) {
    if (o.stage() != &stage) return false;
    for (const DisplayObject* at = &o; at; at = at->parent())
        if (!at->visible()) return false;
    return true;
}

bool sameTarget(const Target& a, const Target& b) {
    if (a.kind != b.kind) return false;
    return a.object ? a.object == b.object : a.box == b.box;
}

namespace {

Point middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Points over a box on ever finer grids, each nearest the middle first.
template <class Accept>
std::optional<Point> searchBox(const Rect& b, const std::vector<int>& grids, Accept accept) {
    const Point centre = middle(b);
    for (int n : grids) {
        std::vector<Point> grid;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                grid.push_back({b.x + b.width * (i + 0.5) / n, b.y + b.height * (j + 0.5) / n});
        auto dist = [&](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
        std::stable_sort(grid.begin(), grid.end(),
                         [&](Point l, Point r) { return dist(l) < dist(r); });
        for (Point p : grid)
            if (accept(p)) return p;
    }
    return std::nullopt;
}

// The screens the pointer reaches anywhere on a coarse grid over the stage:
// one covered by another (the home screen under a lesson's menu) is not
// searched element by element.
std::vector<const DisplayObject*> reachedScreens(Stage& stage) {
    constexpr int kAcross = 24, kDown = 14;
    std::vector<const DisplayObject*> screens;
    for (int i = 0; i < kAcross; ++i)
        for (int j = 0; j < kDown; ++j) {
            const Point p{stage.stageWidth() * (i + 0.5) / kAcross,
                          stage.stageHeight() * (j + 0.5) / kDown};
            if (auto hit = stage.pointerTarget(p)) {
                const DisplayObject* s = screenOf(*hit);
                if (std::find(screens.begin(), screens.end(), s) == screens.end())
                    screens.push_back(s);
            }
        }
    return screens;
}

// Where a press reaches the element, or none when it is covered everywhere.
std::optional<Point> pointReaching(Stage& stage, const DisplayObject& object) {
    const Rect b = object.stageBounds();
    if (b.empty()) return std::nullopt;
    return searchBox(b, {1, 3, 5, 9},
                     [&](Point p) { return elementReachedAt(stage, p) == &object; });
}

}  // namespace

Rect AccessGuide::sceneOf(const DisplayObject& held) const {
    const Stage* stage = held.stage();
    if (!stage) return {};
    return {0, 0, stage->stageWidth(), stage->stageHeight()};
}

Point drawnPointOf(const DisplayObject& object) {
    const Rect b = object.stageBounds();
    if (b.empty()) return object.localToGlobal({0, 0});
    auto p =
        searchBox(b, {1, 3, 5, 9}, [&](Point q) { return object.hitTestPoint(q.x, q.y, true); });
    return p ? *p : middle(b);
}

std::vector<std::vector<std::size_t>> rowsOf(const std::vector<Target>& targets) {
    std::vector<std::vector<std::size_t>> rows;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (i == 0 || targets[i].row != targets[i - 1].row) rows.emplace_back();
        rows.back().push_back(i);
    }
    return rows;
}

std::vector<Target> findTargets(Stage& stage, const AccessGuide* guide) {
    std::vector<DisplayObjectPtr> candidates;
    for (const auto& child : stage.children()) collect(child, candidates);
    std::vector<Target> found;
    const auto screens = reachedScreens(stage);
    for (const auto& o : candidates) {
        if (std::find(screens.begin(), screens.end(), screenOf(*o)) == screens.end()) continue;
        auto at = pointReaching(stage, *o);
        if (!at) continue;
        Target t{Target::Kind::Element, o, o->stageBounds(), *at};
        t.screenButton = guide && guide->screenButton(*o);
        found.push_back(std::move(t));
    }
    if (guide)
        for (const auto& s : guide->surfaces(stage)) {
            if (!s || !shownOn(*s, stage) || s->stageBounds().empty()) continue;
            found.push_back({Target::Kind::Surface, s, s->stageBounds(), drawnPointOf(*s)});
        }
    sortReadingOrder(found);
    return found;
}

void sortReadingOrder(std::vector<Target>& targets) {
    auto cy = [](const Target& t) { return t.box.y + t.box.height / 2; };
    auto cx = [](const Target& t) { return t.box.x + t.box.width / 2; };
    auto within = [](double v, const Rect& r) { return v >= r.y && v <= r.y + r.height; };
    // The task's elements first, then the screen's buttons, each part in rows.
    std::vector<Target> out;
    int row = 0;
    for (bool buttons : {false, true}) {
        std::vector<Target> part;
        for (const auto& t : targets)
            if (t.screenButton == buttons) part.push_back(t);
        std::stable_sort(part.begin(), part.end(),
                         [&](const Target& l, const Target& r) { return cy(l) < cy(r); });
        std::vector<std::vector<Target>> rows;
        for (auto& t : part) {
            // A row holds targets whose middles lie within each other's height.
            if (!rows.empty()) {
                const Target& first = rows.back().front();
                if (within(cy(t), first.box) && within(cy(first), t.box)) {
                    rows.back().push_back(std::move(t));
                    continue;
                }
            }
            rows.push_back({std::move(t)});
        }
        for (auto& r : rows) {
            std::stable_sort(r.begin(), r.end(),
                             [&](const Target& l, const Target& m) { return cx(l) < cx(m); });
            for (auto& t : r) {
                t.row = row;
                out.push_back(std::move(t));
            }
            ++row;
        }
    }
    targets = std::move(out);
}

}  // namespace rt
