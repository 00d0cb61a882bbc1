#pragma once
#include <string>
#include <string_view>

namespace rt {

// librsvg draws an element with `opacity` into a scratch surface the size of
// the whole drawing and blends that in: for a full-screen backdrop at 1080p,
// an 8 MB surface allocated, cleared and composited per translucent shape.
// A lone shape that paints only its fill (or only its stroke) looks the same
// with that paint's own opacity, which cairo draws directly. This rewrites
// `opacity` to `fill-opacity` or `stroke-opacity` on such shapes and leaves
// everything it cannot be sure of as it is.
std::string shapeOpacityAsPaintOpacity(std::string_view svg);

}  // namespace rt
