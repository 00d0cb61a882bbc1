#pragma once
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

class Shape;

// The output pixels a shape of a few straight strokes (a line following the
// pointer) may touch, `margin` pixels beyond its ink, as bands on a fixed grid
// of output rows (or columns, for a line nearer level): a long slanted line's
// box is mostly empty. On the one grid the bands of where a line was and where
// it is fall in the same rows, so merging damage joins them row by row and
// never back into one box. Empty for other shapes, and for one far off the
// output: its box serves.
std::vector<Rect> strokeCover(const Shape& s, const Matrix& toOutput, int width, int height,
                              double margin);

}  // namespace rt
