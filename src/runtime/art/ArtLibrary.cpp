#include "runtime/art/ArtLibrary.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <list>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/core/Runtime.h"

namespace rt {

namespace {

// Largest side of a raster, so that an art blown up far beyond the screen
// cannot eat the memory.
constexpr int kMaxRasterSide = 4096;
// Rasters kept per art (different scales on screen at once, e.g. a zoom).
constexpr std::size_t kRastersPerArt = 4;
// The hit mask is made at twice the art's size while it stays this small.
constexpr double kFineMaskPixels = 1 << 20;
// ... and coarser than 1x only for art of a size no screen shows whole.
constexpr double kMaxMaskPixels = 1 << 22;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Which pixels of an art are drawn, for hit tests: one byte per cell.
class AlphaMask {
  public:
    AlphaMask() = default;
    AlphaMask(cairo_surface_t* image, double scale) : scale_(scale) {
        cairo_surface_flush(image);
        width_ = cairo_image_surface_get_width(image);
        height_ = cairo_image_surface_get_height(image);
        const int stride = cairo_image_surface_get_stride(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const bool hasAlpha = cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32;
        cells_.assign(static_cast<std::size_t>(width_) * height_, 0);
        for (int y = 0; y < height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < width_; ++x)
                cells_[static_cast<std::size_t>(y) * width_ + x] = !hasAlpha || (row[x] >> 24) > 0;
        }
    }
    bool covers(Point p) const {
        if (cells_.empty() || p.x < 0 || p.y < 0) return false;
        const int x = std::min(static_cast<int>(p.x * scale_), width_ - 1);
        const int y = std::min(static_cast<int>(p.y * scale_), height_ - 1);
        return cells_[static_cast<std::size_t>(y) * width_ + x] != 0;
    }

  private:
    double scale_ = 1;
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> cells_;
};

std::size_t imageBytes(cairo_surface_t* image) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(image)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(image));
}

class SvgArt;

}  // namespace

// The rasters of every SVG art together, least recently drawn first out.
class RasterBudget {
  public:
    explicit RasterBudget(std::size_t limit) : floor_(limit), limit_(limit) {}

    void fitTo(std::size_t frameBytes) {
        std::lock_guard lock(mutex_);
        limit_ = std::max(floor_, 3 * frameBytes);
    }

    // `owner` drew its raster at `scale`; rasters drawn longest ago are
    // dropped until the total fits (never the one just drawn).
    void drawn(SvgArt* owner, double scale, std::size_t bytes);
    // Every raster of `owner`, or the one at `scale`, has gone.
    void forget(SvgArt* owner, std::optional<double> scale = {});
    std::size_t bytes() const {
        std::lock_guard lock(mutex_);
        return bytes_;
    }

  private:
    struct Entry {
        SvgArt* owner;
        double scale;
        std::size_t bytes;
    };
    std::size_t floor_, limit_;
    mutable std::mutex mutex_;
    std::size_t bytes_ = 0;
    std::list<Entry> recent_;  // most recent first
};

namespace {

class SvgArt : public DrawableArt {
  public:
    SvgArt(RsvgHandle* handle, double width, double height, std::string source,
           std::shared_ptr<RasterBudget> budget)
        : handle_(handle),
          width_(width),
          height_(height),
          source_(std::move(source)),
          budget_(std::move(budget)) {}
    ~SvgArt() override {
        budget_->forget(this);
        g_object_unref(handle_);
    }
    SvgArt(const SvgArt&) = delete;
    SvgArt& operator=(const SvgArt&) = delete;

    Rect bounds() const override { return {0, 0, width_, height_}; }
    // The mask costs a drawing of the art, and most art is never hit-tested
    // (backgrounds, decorations), so it is made on the first question.
    bool covers(Point local) const override {
        if (!bounds().contains(local)) return false;
        std::lock_guard lock(mutex_);
        if (!maskMade_) {
            const double area = width_ * height_;
            const double maskScale = area * 4 <= kFineMaskPixels ? 2
                                     : area <= kMaxMaskPixels    ? 1
                                                                 : std::sqrt(kMaxMaskPixels / area);
            if (SurfacePtr image = render(maskScale)) mask_ = AlphaMask(image.get(), maskScale);
            maskMade_ = true;
        }
        return mask_.covers(local);
    }
    const std::string& source() const override { return source_; }

    Raster raster(double scale) const override {
        if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
        const double side = std::max(width_, height_);
        const double s = std::min(scale, kMaxRasterSide / std::max(side, 1.0));
        Raster found;
        std::size_t bytes = 0;
        std::optional<double> popped;
        {
            std::lock_guard lock(mutex_);
            for (auto it = rasters_.begin(); it != rasters_.end() && !found.image; ++it) {
                if (it->first == s) {
                    rasters_.splice(rasters_.begin(), rasters_, it);  // most recent first
                    found = {rasters_.front().second.get(), s};
                }
            }
            if (!found.image) {
                SurfacePtr image = render(s);
                if (!image) return {};
                rasters_.emplace_front(s, std::move(image));
                if (rasters_.size() > kRastersPerArt) {
                    popped = rasters_.back().first;
                    rasters_.pop_back();
                }
                found = {rasters_.front().second.get(), s};
            }
            bytes = imageBytes(found.image);
        }
        // Outside our own lock: the budget may ask other arts to drop rasters.
        auto* self = const_cast<SvgArt*>(this);
        if (popped) budget_->forget(self, *popped);
        budget_->drawn(self, s, bytes);
        return found;
    }

    void dropRaster(double scale) {
        std::lock_guard lock(mutex_);
        rasters_.remove_if([&](const auto& r) { return r.first == scale; });
    }

    // The parsed document and the hit mask, as near as we can tell.
    std::size_t decodedBytes() const {
        return static_cast<std::size_t>(width_ * height_ / 4) + kDocumentBytes;
    }

  private:
    SurfacePtr render(double scale) const {
        const int w = static_cast<int>(std::ceil(width_ * scale - 1e-6));
        const int h = static_cast<int>(std::ceil(height_ * scale - 1e-6));
        if (w <= 0 || h <= 0) return nullptr;
        SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
        cairo_t* cr = cairo_create(image.get());
        cairo_scale(cr, scale, scale);
        const RsvgRectangle viewport{0, 0, width_, height_};
        rsvg_handle_render_document(handle_, cr, &viewport, nullptr);
        cairo_destroy(cr);
        cairo_surface_flush(image.get());
        return image;
    }

    // What librsvg's tree of a small flat drawing takes.
    static constexpr std::size_t kDocumentBytes = 64 << 10;

    RsvgHandle* handle_;
    double width_, height_;
    std::string source_;
    std::shared_ptr<RasterBudget> budget_;
    mutable std::mutex mutex_;  // guards the mask and the rasters
    mutable bool maskMade_ = false;
    mutable AlphaMask mask_;
    mutable std::list<std::pair<double, SurfacePtr>> rasters_;
};

class PngArt : public DrawableArt {
  public:
    PngArt(SurfacePtr image, std::string source)
        : image_(std::move(image)), source_(std::move(source)), mask_(image_.get(), 1) {}

    Rect bounds() const override {
        return {0, 0, static_cast<double>(cairo_image_surface_get_width(image_.get())),
                static_cast<double>(cairo_image_surface_get_height(image_.get()))};
    }
    bool covers(Point local) const override {
        return bounds().contains(local) && mask_.covers(local);
    }
    const std::string& source() const override { return source_; }
    // A bitmap has one resolution; the renderer filters it to the scale it needs.
    Raster raster(double) const override { return {image_.get(), 1}; }

  private:
    SurfacePtr image_;
    std::string source_;
    AlphaMask mask_;
};

}  // namespace

void RasterBudget::drawn(SvgArt* owner, double scale, std::size_t bytes) {
    std::vector<Entry> out;
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(recent_.begin(), recent_.end(), [&](const Entry& e) {
            return e.owner == owner && e.scale == scale;
        });
        if (same != recent_.end()) {
            bytes_ -= same->bytes;
            recent_.erase(same);
        }
        recent_.push_front({owner, scale, bytes});
        bytes_ += bytes;
        while (bytes_ > limit_ && recent_.size() > 1) {
            out.push_back(recent_.back());
            bytes_ -= recent_.back().bytes;
            recent_.pop_back();
        }
        // Dropped under the lock, so that an art being destroyed (which
        // forgets itself first) is never asked once it has gone.
        for (const Entry& e : out) e.owner->dropRaster(e.scale);
    }
}

void RasterBudget::forget(SvgArt* owner, std::optional<double> scale) {
    std::lock_guard lock(mutex_);
    std::erase_if(recent_, [&](const Entry& e) {
        if (e.owner != owner || (scale && e.scale != *scale)) return false;
        bytes_ -= e.bytes;
        return true;
    });
}

namespace {

void traceFailure(const std::string& source, const std::string& reason) {
    runtime().trace.write(source + ": cannot decode art: " + reason);
}

// The art's size: its view box, else its width and height, else what it draws.
bool svgSize(RsvgHandle* handle, double& width, double& height) {
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox,
                                         &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        width = viewBox.width;
        height = viewBox.height;
        return true;
    }
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 &&
        height > 0)
        return true;
    RsvgRectangle ink{}, logical{};
    if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr) &&
        ink.x + ink.width > 0 && ink.y + ink.height > 0) {
        width = ink.x + ink.width;
        height = ink.y + ink.height;
        return true;
    }
    return false;
}

std::shared_ptr<const SvgArt> makeSvg(RsvgHandle* handle, GError* error, const std::string& source,
                                      const std::shared_ptr<RasterBudget>& budget) {
    if (!handle) {
        traceFailure(source, error && error->message ? error->message : "not an SVG document");
        if (error) g_error_free(error);
        return nullptr;
    }
    rsvg_handle_set_dpi(handle, 96);
    double width = 0, height = 0;
    if (!svgSize(handle, width, height)) {
        g_object_unref(handle);
        traceFailure(source, "the SVG has no size (no view box, width or height)");
        return nullptr;
    }
    return std::make_shared<SvgArt>(handle, width, height, source, budget);
}

std::string lowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

ArtLibrary::ArtLibrary(std::size_t rasterBytes)
    : rasters_(std::make_shared<RasterBudget>(rasterBytes)) {}

ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::forgetDecoded() {
    std::lock_guard lock(mutex_);
    cache_.clear();
    failed_.clear();
}

std::size_t ArtLibrary::decodedBytes() const {
    std::lock_guard lock(mutex_);
    return cache_.bytes();
}

std::size_t ArtLibrary::rasterBytes() const { return rasters_->bytes(); }

void ArtLibrary::fitRastersTo(int outputWidth, int outputHeight) {
    rasters_->fitTo(static_cast<std::size_t>(std::max(outputWidth, 0)) *
                    static_cast<std::size_t>(std::max(outputHeight, 0)) * 4);
}

std::shared_ptr<const Art> ArtLibrary::remember(const std::string& key,
                                                std::shared_ptr<const Art> art, std::size_t bytes) {
    if (art)
        cache_.put(key, art, bytes);
    else
        failed_.insert(key);
    return art;
}

std::shared_ptr<const Art> ArtLibrary::fromFile(const std::filesystem::path& file) {
    const std::string key = file.string();
    std::lock_guard lock(mutex_);
    if (auto kept = cache_.find(key)) return kept;
    if (failed_.count(key)) return nullptr;

    std::error_code ec;
    const std::string ext = lowerExtension(file);
    if (!std::filesystem::is_regular_file(file, ec)) {
        traceFailure(key, "no such file");
    } else if (ext == ".svg") {
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(key.c_str(), &error);
        if (auto svg = makeSvg(handle, error, key, rasters_))
            return remember(key, svg, svg->decodedBytes());
    } else if (ext == ".png") {
        SurfacePtr image(cairo_image_surface_create_from_png(key.c_str()));
        const cairo_status_t status = cairo_surface_status(image.get());
        if (status != CAIRO_STATUS_SUCCESS) {
            traceFailure(key, cairo_status_to_string(status));
        } else {
            // The image and its hit mask, a byte per pixel.
            const std::size_t bytes = imageBytes(image.get()) * 5 / 4;
            return remember(key, std::make_shared<PngArt>(std::move(image), key), bytes);
        }
    } else {
        traceFailure(key, "not an .svg or .png file");
    }
    return remember(key, nullptr, 0);
}

std::shared_ptr<const Art> ArtLibrary::fromSvgText(const std::string& svg, const std::string& key) {
    std::lock_guard lock(mutex_);
    if (auto kept = cache_.find(key)) return kept;
    if (failed_.count(key)) return nullptr;
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    auto art = makeSvg(handle, error, key, rasters_);
    return remember(key, art, art ? art->decodedBytes() + svg.size() : 0);
}

}  // namespace rt
