#pragma once
#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/display/Picture.h"

namespace rt {

// Art the renderer knows how to draw. Every Art the library hands out is one.
class DrawableArt : public Art {
  public:
    // An image of the art at `scale` device pixels per art unit, covering
    // bounds() from (0,0). The last few scales asked for are kept, so callers
    // should ask for few distinct scales (the renderer buckets them). The
    // returned scale is the one the image really has (a bitmap has its own, a
    // huge scale is capped). Null image when the art has no pixels.
    struct Raster {
        cairo_surface_t* image = nullptr;  // owned by the art
        double scale = 1;
    };
    virtual Raster raster(double scale) const = 0;
};

// Decodes content art (SVG through librsvg, PNG through cairo) once per file
// or inline id and hands out shared Art objects.
class ArtLibrary {
  public:
    // Null (and a trace line naming the file) when the art cannot be decoded.
    // A file that failed once is not decoded again.
    std::shared_ptr<const Art> fromFile(const std::filesystem::path& file);
    // `key` names the art in the cache and in traces (source()).
    std::shared_ptr<const Art> fromSvgText(const std::string& svg, const std::string& key);

  private:
    // Loads may decode art off the main thread.
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Art>> cache_;
};

}  // namespace rt
