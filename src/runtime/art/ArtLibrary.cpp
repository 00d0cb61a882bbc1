#include "runtime/art/ArtLibrary.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <list>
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

class SvgArt : public DrawableArt {
  public:
    SvgArt(RsvgHandle* handle, double width, double height, std::string source)
        : handle_(handle), width_(width), height_(height), source_(std::move(source)) {}
    ~SvgArt() override { g_object_unref(handle_); }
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
        std::lock_guard lock(mutex_);
        for (auto it = rasters_.begin(); it != rasters_.end(); ++it) {
            if (it->first == s) {
                rasters_.splice(rasters_.begin(), rasters_, it);  // most recent first
                return {rasters_.front().second.get(), s};
            }
        }
        SurfacePtr image = render(s);
        if (!image) return {};
        rasters_.emplace_front(s, std::move(image));
        if (rasters_.size() > kRastersPerArt) rasters_.pop_back();
        return {rasters_.front().second.get(), s};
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

    RsvgHandle* handle_;
    double width_, height_;
    std::string source_;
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

std::shared_ptr<const Art> makeSvg(RsvgHandle* handle, GError* error, const std::string& source) {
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
    return std::make_shared<SvgArt>(handle, width, height, source);
}

std::string lowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

std::shared_ptr<const Art> ArtLibrary::fromFile(const std::filesystem::path& file) {
    const std::string key = file.string();
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;

    std::shared_ptr<const Art> art;
    std::error_code ec;
    const std::string ext = lowerExtension(file);
    if (!std::filesystem::is_regular_file(file, ec)) {
        traceFailure(key, "no such file");
    } else if (ext == ".svg") {
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(key.c_str(), &error);
        art = makeSvg(handle, error, key);
    } else if (ext == ".png") {
        SurfacePtr image(cairo_image_surface_create_from_png(key.c_str()));
        const cairo_status_t status = cairo_surface_status(image.get());
        if (status != CAIRO_STATUS_SUCCESS)
            traceFailure(key, cairo_status_to_string(status));
        else
            art = std::make_shared<PngArt>(std::move(image), key);
    } else {
        traceFailure(key, "not an .svg or .png file");
    }
    cache_[key] = art;
    return art;
}

std::shared_ptr<const Art> ArtLibrary::fromSvgText(const std::string& svg, const std::string& key) {
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    auto art = makeSvg(handle, error, key);
    cache_[key] = art;
    return art;
}

}  // namespace rt
