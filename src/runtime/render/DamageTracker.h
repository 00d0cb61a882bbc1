#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/render/PixelRect.h"

namespace rt {

class DisplayObject;
class Stage;

// Finds the output pixels that may look different from the last frame. Each
// update lists what the stage draws (in the order the software renderer
// draws it: each picture, shape and text with its output transform, opacity
// and content; an object drawn through an image of its own as one entry) and
// compares it with the list of the previous update. Whatever was added,
// removed, changed or moved in the drawing order damages its old and its new
// extent; a shape on top of a raster-cached layer that only grew damages only
// its new segments.
class DamageTracker {
  public:
    // The damaged rectangles of an output of width x height pixels, merged
    // into a few; empty when nothing drawn changed. The whole output the first
    // time, after forget() or a change of size or letterbox, and when so much
    // changed that drawing pieces would not be cheaper.
    std::vector<PixelRect> update(const Stage& stage, int width, int height);
    // The next update reports the whole output.
    void forget();

    struct Item {
        const void* key = nullptr;
        int kind = 0;
        std::uint64_t look = 0;   // everything that decides the pixels, but a shape's growth
        Rect extent;              // output pixels it may touch
        std::vector<Rect> cover;  // finer than extent where set: a slanted line's bands
        // A shape's strokes at the time, to find what it gained since.
        std::size_t strokes = 0, points = 0;
        std::weak_ptr<const DisplayObject> object;  // tells a reused address from the same object
    };

  private:
    std::vector<Item> items_;
    std::uint64_t frameLook_ = 0;
    bool known_ = false;
};

// Merges rectangles until at most `most` are left, joining first the pairs
// whose union adds the least area; overlapping ones always join.
std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, std::size_t most);

}  // namespace rt
