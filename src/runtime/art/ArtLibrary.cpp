#include "runtime/art/ArtLibrary.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/art/ShapeOpacity.h"
#include "runtime/art/SvgScreening.h"
#include "runtime/core/ContentFile.h"
#include "runtime/core/Runtime.h"

// Fontconfig (behind librsvg's and cairo's text) keeps what it parses and
// matches for the life of the process; the leak checker of sanitizer builds
// is told so, and still sees every leak of ours. Here, since everything that
// draws text decodes art.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:FcPatternObjectInsertElt\nleak:FcFontRenderPrepare\n";
}

namespace rt {

namespace {

// Largest side of a raster, so that an art blown up far beyond the screen
// cannot eat the memory.
constexpr int kMaxRasterSide = 4096;
// Rasters kept per art (different scales on screen at once, e.g. a zoom).
constexpr std::size_t kRastersPerArt = 4;
// A picture decodes to at most this many pixels (4096 x 4096, 64 MB), so that
// a small file declaring a huge image cannot take the memory.
constexpr double kMaxPicturePixels = SvgLimits::kPicturePixels;
// Largest side an SVG may declare, in its own units; beyond it the numbers
// are no drawing a screen could show.
constexpr double kMaxSvgSide = 100000;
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

// Whether nothing shows through the image anywhere. Most art has a
// transparent corner, so the scan usually ends at the first pixel.
bool everyPixelOpaque(cairo_surface_t* image) {
    if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) return true;
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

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

    // Called as each frame begins.
    void fitTo(std::size_t frameBytes) {
        std::lock_guard lock(mutex_);
        limit_ = std::max(floor_, 2 * frameBytes);
    }
    void beginPicture() {
        std::lock_guard lock(mutex_);
        ++picture_;
        lastPictureBytes_ = pictureBytes_;
        pictureBytes_ = 0;
    }

    // A raster of `bytes` is about to be made: rasters drawn longest ago are
    // dropped first, so that the new one does not lift the total past the
    // bound while it is drawn (at 1920x1080 a backdrop is 8 MB).
    void makeRoom(std::size_t bytes);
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
        std::uint64_t picture;  // the picture that last drew it
    };
    std::size_t floor_, limit_;
    // The bound is never below what the last picture drew nor what the one
    // being drawn has drawn so far: a screen that shows more art than the
    // bound would otherwise rasterise all of it again every picture.
    std::uint64_t picture_ = 0;  // 0: none begun yet (only the bound counts)
    std::size_t pictureBytes_ = 0, lastPictureBytes_ = 0;

    // An entry leaves the totals (the caller holds the lock).
    void remove(const Entry& e) {
        bytes_ -= e.bytes;
        if (picture_ > 0 && e.picture == picture_) pictureBytes_ -= e.bytes;
    }
    mutable std::mutex mutex_;
    std::size_t bytes_ = 0;
    std::list<Entry> recent_;  // most recent first
};

namespace {

class SvgArt : public DrawableArt {
  public:
    SvgArt(RsvgHandle* handle, double width, double height, std::string source,
           std::shared_ptr<RasterBudget> budget, bool croppable, std::size_t documentBytes)
        : handle_(handle),
          width_(width),
          height_(height),
          source_(std::move(source)),
          budget_(std::move(budget)),
          documentBytes_(documentBytes),
          croppable_(croppable) {}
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
            if (SurfacePtr image = render(maskScale, wholePixels(maskScale)))
                mask_ = AlphaMask(image.get(), maskScale);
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
        if (const std::size_t needed = bytesToMake(s)) budget_->makeRoom(needed);
        {
            std::lock_guard lock(mutex_);
            for (auto it = rasters_.begin(); it != rasters_.end() && !found.image; ++it) {
                if (it->scale == s) {
                    rasters_.splice(rasters_.begin(), rasters_, it);  // most recent first
                    const Kept& k = rasters_.front();
                    found = {k.image.get(), s, k.opaque, k.left, k.top};
                }
            }
            if (!found.image) {
                const PixelBox box = inkPixels(s);
                SurfacePtr image = render(s, box);
                if (!image) return {};
                const bool opaque = everyPixelOpaque(image.get());
                rasters_.push_front({s, std::move(image), opaque, box.left, box.top});
                if (rasters_.size() > kRastersPerArt) {
                    popped = rasters_.back().scale;
                    rasters_.pop_back();
                }
                found = {rasters_.front().image.get(), s, opaque, box.left, box.top};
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
        rasters_.remove_if([&](const auto& r) { return r.scale == scale; });
    }

    // The parsed document and the hit mask, as near as we can tell.
    std::size_t decodedBytes() const {
        return static_cast<std::size_t>(std::min(width_ * height_ / 4, kMaxMaskPixels)) +
               documentBytes_;
    }

  private:
    // The bytes a raster at `scale` will take when it is not made yet, else 0.
    std::size_t bytesToMake(double scale) const {
        std::lock_guard lock(mutex_);
        for (const auto& r : rasters_)
            if (r.scale == scale) return 0;
        const PixelBox box = inkPixels(scale);
        if (box.width <= 0 || box.height <= 0) return 0;
        return static_cast<std::size_t>(
                   cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, box.width)) *
               static_cast<std::size_t>(box.height);
    }

    // Image pixels at some scale: the corner from the art's origin and the size.
    struct PixelBox {
        int left = 0, top = 0, width = 0, height = 0;
    };

    // The whole art at `scale`, or only where it has ink: a stage-sized layer
    // holding one small drawing need not cost a stage-sized image.
    PixelBox inkPixels(double scale) const {
        const PixelBox whole = wholePixels(scale);
        if (!croppable_) return whole;
        if (!inkKnown_) {
            const RsvgRectangle viewport{0, 0, width_, height_};
            RsvgRectangle logical{};
            inkKnown_ = true;
            if (!rsvg_handle_get_geometry_for_layer(handle_, nullptr, &viewport, &ink_, &logical,
                                                    nullptr))
                croppable_ = false;
        }
        if (!croppable_) return whole;
        // librsvg's ink box is not a tight one, and antialiasing reaches a
        // pixel beyond it; a margin keeps every drawn pixel in.
        constexpr double kMargin = 2;
        const int left = std::max(0, static_cast<int>(std::floor((ink_.x - kMargin) * scale)) - 1);
        const int top = std::max(0, static_cast<int>(std::floor((ink_.y - kMargin) * scale)) - 1);
        const int right = std::min(
            whole.width, static_cast<int>(std::ceil((ink_.x + ink_.width + kMargin) * scale)) + 1);
        const int bottom =
            std::min(whole.height,
                     static_cast<int>(std::ceil((ink_.y + ink_.height + kMargin) * scale)) + 1);
        if (right <= left || bottom <= top) return {0, 0, 1, 1};  // no ink: one clear pixel
        return {left, top, right - left, bottom - top};
    }

    PixelBox wholePixels(double scale) const {
        return {0, 0, static_cast<int>(std::ceil(width_ * scale - 1e-6)),
                static_cast<int>(std::ceil(height_ * scale - 1e-6))};
    }
    SurfacePtr render(double scale, const PixelBox& box) const {
        const int w = box.width, h = box.height;
        if (w <= 0 || h <= 0) return nullptr;
        SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
        cairo_t* cr = cairo_create(image.get());
        cairo_translate(cr, -box.left, -box.top);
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
    std::shared_ptr<RasterBudget> budget_;
    std::size_t documentBytes_;  // librsvg's tree and the pictures it decodes
    mutable std::mutex mutex_;   // guards the mask and the rasters
    mutable bool maskMade_ = false;
    mutable AlphaMask mask_;
    mutable bool croppable_;
    mutable bool inkKnown_ = false;
    mutable RsvgRectangle ink_{};
    struct Kept {
        double scale;
        SurfacePtr image;
        bool opaque;
        int left, top;
    };
    mutable std::list<Kept> rasters_;
};

class PngArt : public DrawableArt {
  public:
    PngArt(SurfacePtr image, std::string source)
        : image_(std::move(image)),
          source_(std::move(source)),
          mask_(image_.get(), 1),
          opaque_(everyPixelOpaque(image_.get())) {}

    Rect bounds() const override {
        return {0, 0, static_cast<double>(cairo_image_surface_get_width(image_.get())),
                static_cast<double>(cairo_image_surface_get_height(image_.get()))};
    }
    bool covers(Point local) const override {
        return bounds().contains(local) && mask_.covers(local);
    }
    const std::string& source() const override { return source_; }
    // A bitmap has one resolution; the renderer filters it to the scale it needs.
    Raster raster(double) const override { return {image_.get(), 1, opaque_}; }

  private:
    SurfacePtr image_;
    std::string source_;
    AlphaMask mask_;
    bool opaque_;
};

}  // namespace

void RasterBudget::makeRoom(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    const std::size_t bound = std::max({limit_, lastPictureBytes_, pictureBytes_ + bytes});
    while (!recent_.empty() && bytes_ + bytes > bound) {
        const Entry e = recent_.back();
        remove(e);
        recent_.pop_back();
        e.owner->dropRaster(e.scale);  // under the lock, as in drawn()
    }
}

void RasterBudget::drawn(SvgArt* owner, double scale, std::size_t bytes) {
    std::vector<Entry> out;
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(recent_.begin(), recent_.end(), [&](const Entry& e) {
            return e.owner == owner && e.scale == scale;
        });
        if (same != recent_.end()) {
            remove(*same);
            recent_.erase(same);
        }
        recent_.push_front({owner, scale, bytes, picture_});
        bytes_ += bytes;
        if (picture_ > 0) pictureBytes_ += bytes;
        const std::size_t bound = std::max({limit_, lastPictureBytes_, pictureBytes_});
        while (bytes_ > bound && recent_.size() > 1) {
            out.push_back(recent_.back());
            remove(recent_.back());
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
        remove(e);
        return true;
    });
}

namespace {

void traceFailure(const std::string& source, std::string reason) {
    // A decoder's message may quote the document at length (a bad namespace
    // name of any size): the line says what, never a page. Cut between
    // UTF-8 characters.
    constexpr std::size_t kMost = 200;
    if (reason.size() > kMost) {
        std::size_t end = kMost;
        while (end > 0 && (static_cast<unsigned char>(reason[end]) & 0xC0) == 0x80) --end;
        reason = reason.substr(0, end) + "...";
    }
    Runtime& rt = runtime();
    rt.trace.content(shortened(rt.content.nameOf(source), 200) + ": cannot decode art: " + reason);
}

// The art's size: its view box, else its width and height. An SVG that
// declares neither has no size of its own (what it happens to draw is no
// size), and is refused as the format says.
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
    return rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 &&
           height > 0;
}

std::shared_ptr<const SvgArt> makeSvg(RsvgHandle* handle, GError* error, const std::string& source,
                                      const std::shared_ptr<RasterBudget>& budget, bool croppable,
                                      std::size_t documentBytes) {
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
    if (!std::isfinite(width) || !std::isfinite(height) || width > kMaxSvgSide ||
        height > kMaxSvgSide) {
        g_object_unref(handle);
        traceFailure(source, "the SVG declares a size beyond " +
                                 std::to_string(static_cast<int>(kMaxSvgSide)) + " units a side");
        return nullptr;
    }
    return std::make_shared<SvgArt>(handle, width, height, source, budget, croppable,
                                    documentBytes);
}

// The first reference in the document to anything but itself or inline data
// (another file, a network address), or empty. Such references are never
// followed: the document is parsed without a base, so they resolve to nothing.
std::string outsideReference(std::string_view svg) {
    auto quoted = [&](std::size_t at) -> std::string_view {
        while (at < svg.size() && (svg[at] == ' ' || svg[at] == '=' || svg[at] == '\t')) ++at;
        if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) return {};
        const auto end = svg.find(svg[at], at + 1);
        return end == std::string_view::npos ? svg.substr(at + 1)
                                             : svg.substr(at + 1, end - at - 1);
    };
    auto local = [](std::string_view v) {
        while (!v.empty() && (v.front() == ' ' || v.front() == '"' || v.front() == '\''))
            v.remove_prefix(1);
        return v.empty() || v.front() == '#' || v.starts_with("data:");
    };
    for (std::size_t at = svg.find("href"); at != std::string_view::npos;
         at = svg.find("href", at + 4)) {
        const auto value = quoted(at + 4);
        if (!local(value)) return std::string(value.substr(0, 200));
    }
    for (std::size_t at = svg.find("url("); at != std::string_view::npos;
         at = svg.find("url(", at + 4)) {
        const auto end = svg.find(')', at);
        const auto value = svg.substr(at + 4, end == std::string_view::npos ? 200 : end - at - 4);
        if (!local(value)) return std::string(value.substr(0, 200));
    }
    if (const auto at = svg.find("@import"); at != std::string_view::npos)
        return std::string(svg.substr(at, 60));
    return {};
}

// Whether librsvg's ink box of the drawing holds all it draws: plain shapes
// and groups. Filters, markers, text and pictures are drawn whole.
bool inkBoxIsTrusted(std::string_view svg) {
    for (std::string_view part : {"<filter", "marker", "<text", "<image", "<use", "<foreignObject",
                                  "<switch", "<style", "style="})
        if (svg.find(part) != std::string_view::npos) return false;
    return true;
}

// What librsvg's tree of a small flat drawing takes, and of each element
// and embedded picture pixel beyond.
constexpr std::size_t kDocumentBytes = 64 << 10;
constexpr std::size_t kElementBytes = 1536;

// SVG text to a drawing of its own alone, within what one art may cost (see
// SvgScreening.h); references outside the document are named once.
std::shared_ptr<const SvgArt> parseSvg(std::string_view bytes, const std::string& source,
                                       const std::shared_ptr<RasterBudget>& budget) {
    const ScreenedSvg screened = screenSvg(bytes);
    if (!screened.problem.empty()) {
        traceFailure(source, screened.problem);
        return nullptr;
    }
    const std::string& svg = screened.utf8;
    if (const auto ref = outsideReference(svg); !ref.empty())
        runtime().trace.content(runtime().content.nameOf(source) + ": art refers to " + ref +
                                " outside itself; that part is not drawn");
    const std::string drawn = shapeOpacityAsPaintOpacity(svg);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawn.data()),
                                                   drawn.size(), &error);
    const std::size_t documentBytes = std::max(
        kDocumentBytes, static_cast<std::size_t>(screened.elements) * kElementBytes +
                            static_cast<std::size_t>(screened.picturePixels * 4) + svg.size() * 4);
    return makeSvg(handle, error, source, budget, inkBoxIsTrusted(svg), documentBytes);
}

// Decodes a PNG held in memory, after its header shows a size within bounds.
SurfacePtr decodePng(const std::string& bytes, const std::string& source) {
    const auto size = pngSize(bytes);
    if (!size) {
        traceFailure(source, "not a PNG file");
        return nullptr;
    }
    const double width = size->first, height = size->second;
    if (width * height > kMaxPicturePixels) {
        traceFailure(source, "the PNG is " + std::to_string(static_cast<std::uint64_t>(width)) +
                                 "x" + std::to_string(static_cast<std::uint64_t>(height)) +
                                 ", more than 4096x4096 pixels");
        return nullptr;
    }
    struct Reader {
        const std::string& bytes;
        std::size_t at = 0;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* out, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->bytes.data() + r->at, length, out);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    SurfacePtr image(cairo_image_surface_create_from_png_stream(read, &reader));
    const cairo_status_t status = cairo_surface_status(image.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        traceFailure(source, cairo_status_to_string(status));
        return nullptr;
    }
    return image;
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

void ArtLibrary::beginPicture() { rasters_->beginPicture(); }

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

    const std::string ext = lowerExtension(file);
    std::string bytes, problem;
    if (ext != ".svg" && ext != ".png") {
        traceFailure(key, "not an .svg or .png file");
    } else if (!ContentFile::read(file, bytes, problem,
                                  ext == ".svg" ? SvgLimits::kBytes : ContentFile::kMaxReadBytes)) {
        traceFailure(key, "the file " + problem);
    } else if (ext == ".svg") {
        if (auto svg = parseSvg(bytes, key, rasters_))
            return remember(key, svg, svg->decodedBytes());
    } else if (SurfacePtr image = decodePng(bytes, key)) {
        // The image and its hit mask, a byte per pixel.
        const std::size_t decoded = imageBytes(image.get()) * 5 / 4;
        return remember(key, std::make_shared<PngArt>(std::move(image), key), decoded);
    }
    return remember(key, nullptr, 0);
}

std::shared_ptr<const Art> ArtLibrary::fromSvgText(const std::string& svg, const std::string& key) {
    std::lock_guard lock(mutex_);
    if (auto kept = cache_.find(key)) return kept;
    if (failed_.count(key)) return nullptr;
    auto art = parseSvg(svg, key, rasters_);
    return remember(key, art, art ? art->decodedBytes() + svg.size() : 0);
}

}  // namespace rt
