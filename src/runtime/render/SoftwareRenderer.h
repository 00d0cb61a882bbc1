#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/render/PixelRect.h"

namespace rt {

class Stage;
struct LayerRasters;

// Draws the stage with cairo into an ARGB32 image at a scale of the stage size.
// Layers that ask for a raster of their own (Container::rasterCached) are
// drawn into one kept from render to render.
class SoftwareRenderer {
  public:
    SoftwareRenderer();
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    // Where the stage lands in an output of some pixel size: scaled uniformly
    // to fit and centred. Hosts map pointer positions back through the same.
    struct Viewport {
        double scale = 1;
        double offsetX = 0, offsetY = 0;  // whole pixels
        Point toStage(Point output) const {
            return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
        }
    };
    static Viewport fit(double stageWidth, double stageHeight, int width, int height);

    // Renders at width x height pixels (the stage scaled to fit, letterboxed).
    void render(const Stage& stage, int width, int height);
    // Draws again only inside `damaged` and keeps the rest of the last render
    // (a whole render when the size changed): the same pixels as render()
    // when nothing outside `damaged` changed.
    void renderDamaged(const Stage& stage, int width, int height,
                       const std::vector<PixelRect>& damaged);
    // Draws into `target` (width x height pixels, rows of width * 4 bytes) in
    // place of a buffer of its own: a window's own image, so that the frame is
    // not held twice. Only `damaged` is drawn again while the target holds the
    // frame drawn last (`holdsLastFrame`, and the last frame went there);
    // otherwise the whole stage is.
    void renderDamagedInto(const Stage& stage, std::uint32_t* target, int width, int height,
                           bool holdsLastFrame, const std::vector<PixelRect>& damaged);
    // The last render, premultiplied ARGB: the renderer's own buffer (empty
    // after a render into a target), and where it is whichever way it went.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    const std::uint32_t* data() const;
    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return width_ * 4; }
    // Writes the last render as a PNG; false on failure.
    bool writePng(const std::string& file) const;

  private:
    void paint(const Stage& stage, const std::vector<PixelRect>* damaged);
    std::uint32_t* buffer() { return target_ ? target_ : pixels_.data(); }

    std::vector<std::uint32_t> pixels_;
    std::uint32_t* target_ = nullptr;  // drawn into in place of pixels_
    int width_ = 0, height_ = 0;
    std::unique_ptr<LayerRasters> layerRasters_;
};

}  // namespace rt
