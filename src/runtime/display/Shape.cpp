/*
 * Collects code-drawn polylines and answers bounds and hit queries from them. Styling or moving
 * the pen closes the current stroke; lineTo opens one when needed, extends it and widens the
 * cached bounds, which hit tests check before measuring segments.
 */
#include "runtime/display/Shape.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Hairlines (thickness 0) still cover half a pixel each side.
double halfWidth(const Shape::Stroke& s) { return std::max(s.thickness, 1.0) / 2; }

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // The projection is clamped to the ends: from (13, 4) to the segment (0, 0)-(10, 0), t is 1.3,
    // cut to 1, giving distance 5. A zero-length segment keeps t at 0.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

void Shape::lineStyle(double thickness, std::uint32_t color, double alpha) {
    thickness_ = thickness;
    color_ = color;
    alpha_ = alpha;
    strokeOpen_ = false;  // the next line starts a stroke in the new style
}

void Shape::moveTo(double x, double y) {
    pen_ = {x, y};
    strokeOpen_ = false;
}

void Shape::lineTo(double x, double y) {
    const double h = std::max(thickness_, 1.0) / 2;
    if (!strokeOpen_) {
        strokes_.push_back(Stroke{thickness_, color_, alpha_, {pen_}});
        strokeOpen_ = true;
        // The pen's start point must be added too, or the bounds would miss the stroke's
        // beginning.
        bounds_ = bounds_.united({pen_.x - h, pen_.y - h, 2 * h, 2 * h});
    }
    pen_ = {x, y};
    strokes_.back().points.push_back(pen_);
    bounds_ = bounds_.united({x - h, y - h, 2 * h, 2 * h});
    changed();
}

void Shape::clear() {
    strokeOpen_ = false;
    pen_ = {};
    // The pen is reset even when nothing was drawn, but eraseCount stays put.
    if (strokes_.empty()) return;
    strokes_.clear();
    bounds_ = {};
    ++eraseCount_;
    changed();
}

Rect Shape::localBounds() const { return bounds_; }

bool Shape::hitShapeLocal(Point local) const {
    if (!bounds_.contains(local)) return false;
    for (auto& s : strokes_) {
        const double h = halfWidth(s);
        for (std::size_t i = 1; i < s.points.size(); ++i)
            if (distanceToSegment(local, s.points[i - 1], s.points[i]) <= h) return true;
    }
    return false;
}

}  // namespace rt
