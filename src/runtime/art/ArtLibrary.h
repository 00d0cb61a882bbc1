#pragma once
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "runtime/core/BoundedCache.h"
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
    // The image may hold only the part of the art that has ink: its top-left
    // corner is (left, top) image pixels from the art's origin.
    struct Raster {
        cairo_surface_t* image = nullptr;  // owned by the art
        double scale = 1;
        bool opaque = false;  // every pixel of the image fully covered
        int left = 0, top = 0;
    };
    virtual Raster raster(double scale) const = 0;
};

class RasterBudget;

// Decodes content art (SVG through librsvg, PNG through cairo) once per file
// or inline id and hands out shared Art objects.
//
// Memory stays bounded: the most recent decoded arts are kept within
// kDecodedBytes (an art still shown is never decoded twice), and the rasters
// of all SVG arts together within kRasterBytes or two output frames,
// whichever is more, least recently drawn dropped first (drawn again, they
// are rasterised again). A screen showing more art than that raises the
// bound to what its pictures draw, rather than rasterise all of it every time.
class ArtLibrary {
  public:
    static constexpr std::size_t kDecodedBytes = 8u << 20;
    static constexpr std::size_t kRasterBytes = 24u << 20;

    explicit ArtLibrary(std::size_t rasterBytes = kRasterBytes);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // Null (and a trace line naming the file) when the art cannot be decoded.
    // A file that failed once is not decoded again.
    std::shared_ptr<const Art> fromFile(const std::filesystem::path& file);
    // `key` names the art in the cache and in traces (source()).
    std::shared_ptr<const Art> fromSvgText(const std::string& svg, const std::string& key);

    // Files may have changed on disk (an author editing them): decode anew.
    void forgetDecoded();
    std::size_t decodedBytes() const;
    std::size_t rasterBytes() const;
    // The rasters' bound grows with the output: a screen drawn on a large or
    // dense display needs more pixels of art at once than kRasterBytes.
    void fitRastersTo(int outputWidth, int outputHeight);
    // The renderer begins a picture: until the next one, the rasters' bound
    // is at least what the last picture drew.
    void beginPicture();

  private:
    std::shared_ptr<const Art> remember(const std::string& key, std::shared_ptr<const Art> art,
                                        std::size_t bytes);

    // Loads may decode art off the main thread.
    mutable std::mutex mutex_;
    BoundedCache<const Art> cache_{kDecodedBytes};
    std::set<std::string> failed_;  // decoded once in vain: not tried again
    std::shared_ptr<RasterBudget> rasters_;
};

}  // namespace rt
