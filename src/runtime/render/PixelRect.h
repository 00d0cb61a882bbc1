/*
 * Integer rectangles for the damaged parts of the output; right() and bottom() lie one past the
 * last pixel.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace rt {

// A rectangle of whole output pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    // Widened before multiplying, since 50000 x 50000 overflows a 32-bit int.
    std::int64_t area() const { return empty() ? 0 : std::int64_t{width} * height; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    // Edges that only touch do not count: x 0 with width 10 misses a neighbour at x 10.
    bool intersects(const PixelRect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() &&
               o.y < bottom();
    }
    PixelRect united(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const int l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace rt
