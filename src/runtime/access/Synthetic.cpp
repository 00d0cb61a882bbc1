/*
 * Feeds the stage pointer moves, presses and releases, each slide starting from wherever the
 * pointer already stands.
 */
#include "runtime/access/Synthetic.h"

#include "runtime/input/Stage.h"

namespace rt::synthetic {

void press(Stage& stage, Point at) {
    stage.pointerMove(at);
    stage.pointerDown(at);
}

void slide(Stage& stage, Point to, int steps) {
    const Point from = stage.pointer();
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps t runs 0.25, 0.5, 0.75, 1; zero steps send no move.
        const double t = static_cast<double>(i) / steps;
        stage.pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
}

void slideAndRelease(Stage& stage, Point to) {
    slide(stage, to);
    stage.pointerUp(to);
}

}  // namespace rt::synthetic
