#pragma once
// A child's pointer on a stage, for the fixtures: it travels to a spot before it
// presses there, as a real pointer does, so hovering and targeting are exercised.
#include <vector>

#include "runtime/input/Stage.h"

namespace testsupport {

inline void pressAt(rt::Stage& stage, rt::Point p) {
    stage.pointerMove(p);
    stage.pointerDown(p);
}

// A press and release at `p`.
inline void tapAt(rt::Stage& stage, rt::Point p) {
    pressAt(stage, p);
    stage.pointerUp(p);
}

// A press at the path's first point and moves through the rest; the pointer stays down.
inline void pressAlong(rt::Stage& stage, const std::vector<rt::Point>& path) {
    if (path.empty()) return;
    pressAt(stage, path.front());
    for (auto p = path.begin() + 1; p != path.end(); ++p) stage.pointerMove(*p);
}

// pressAlong, then a release at the path's last point.
inline void dragAlong(rt::Stage& stage, const std::vector<rt::Point>& path) {
    if (path.empty()) return;
    pressAlong(stage, path);
    stage.pointerUp(path.back());
}

}  // namespace testsupport
