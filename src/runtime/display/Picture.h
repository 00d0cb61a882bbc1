#pragma once
#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

// A piece of content art (SVG or PNG), decoded once and shared by every
// picture that shows it. Implemented by the renderer.
class Art {
  public:
    virtual ~Art() = default;
    // Extent in the art's own coordinates (its view box), origin at top left.
    virtual Rect bounds() const = 0;
    // Whether a drawn (non-transparent) pixel covers the point.
    virtual bool covers(Point local) const = 0;
    virtual const std::string& source() const = 0;  // file or "inline:<id>" for traces
};

// A leaf that shows one art at an offset (the art's registration point).
class Picture : public DisplayObject {
  public:
    Picture(std::shared_ptr<const Art> art, Point offset = {})
        : art_(std::move(art)), offset_(offset) {}
    const std::shared_ptr<const Art>& art() const { return art_; }
    Point offset() const { return offset_; }

    Rect localBounds() const override;
    bool hitShapeLocal(Point local) const override;
    bool pointerTargetable() const override { return false; }

  private:
    std::shared_ptr<const Art> art_;
    Point offset_;
};

}  // namespace rt
