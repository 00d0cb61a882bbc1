#include "runtime/render/StrokeCover.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Shape.h"

namespace rt {

std::vector<Rect> strokeCover(const Shape& s, const Matrix& m, int width, int height,
                              double margin) {
    const auto& strokes = s.strokes();
    if (strokes.empty() || strokes.size() > 4) return {};
    const double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const double cell = std::max(64.0, std::ceil(std::max(width, height) / 12.0));
    std::vector<Rect> cover;
    for (const auto& stroke : strokes) {
        if (stroke.points.size() != 2) return {};
        const Point p = m.apply(stroke.points[0]), q = m.apply(stroke.points[1]);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) ||
            !std::isfinite(q.y))
            return {};
        // Every pixel the stroke may touch is within `half` of its segment in both axes.
        const double half = std::max(stroke.thickness, 1.0) / 2 * scale + margin + 1;
        const bool rows = std::abs(q.y - p.y) >= std::abs(q.x - p.x);
        const double pa = rows ? p.y : p.x, qa = rows ? q.y : q.x;  // along the bands' grid
        const double pb = rows ? p.x : p.y, qb = rows ? q.x : q.y;  // across it
        const double lo = std::min(pa, qa) - half, hi = std::max(pa, qa) + half;
        if ((hi - lo) / cell > 64) return {};  // far off the output: the box will do
        auto acrossAt = [&](double along) {
            if (qa == pa) return pb;
            const double t = std::clamp((along - pa) / (qa - pa), 0.0, 1.0);
            return pb + (qb - pb) * t;
        };
        for (double from = std::floor(lo / cell) * cell; from < hi; from += cell) {
            // Within its cell, and on whole pixels, so that bands of one line
            // only touch and the next cell's never overlap this one's.
            const double a0 = std::max(from, std::floor(lo)),
                         a1 = std::min(from + cell, std::ceil(hi));
            const double b0 = acrossAt(a0 - half), b1 = acrossAt(a1 + half);
            const double c0 = std::min(b0, b1) - half, c1 = std::max(b0, b1) + half;
            cover.push_back(rows ? Rect{c0, a0, c1 - c0, a1 - a0} : Rect{a0, c0, a1 - a0, c1 - c0});
        }
    }
    return cover;
}

}  // namespace rt
