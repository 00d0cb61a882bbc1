#pragma once
#include <cstdint>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// Vector strokes drawn by code (linking lines, the drawing board). Strokes only
// grow (lineTo) until clear(), so a renderer may keep what it drew and add only
// the new segments (see Container::setRasterCached).
class Shape : public DisplayObject {
  public:
    struct Stroke {
        double thickness = 1;
        std::uint32_t color = 0;
        double alpha = 1;
        std::vector<Point> points;  // a polyline
    };

    void lineStyle(double thickness, std::uint32_t color, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void clear();
    const std::vector<Stroke>& strokes() const { return strokes_; }
    // Counts clear() calls that erased something: what was drawn before is gone.
    std::uint64_t eraseCount() const { return eraseCount_; }

    Rect localBounds() const override;
    bool hitShapeLocal(Point local) const override;
    bool pointerTargetable() const override { return false; }

  private:
    Point pen_;
    bool strokeOpen_ = false;  // lineTo extends the last stroke

    double thickness_ = 1;
    std::uint32_t color_ = 0;
    double alpha_ = 1;
    std::vector<Stroke> strokes_;
    Rect bounds_;  // kept as strokes grow: hit tests ask for it every pointer move
    std::uint64_t eraseCount_ = 0;
};

}  // namespace rt
