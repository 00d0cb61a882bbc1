#include "runtime/render/SoftwareRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "runtime/art/ArtLibrary.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/input/Stage.h"
#include "runtime/render/Digest.h"
#include "runtime/render/FontCheck.h"
#include "runtime/render/StrokeCover.h"
#include "runtime/render/TextLayout.h"
#include "runtime/render/TextLayouts.h"

namespace rt {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

}  // namespace

// What a raster-cached layer has drawn so far, at one output transform.
struct LayerRaster {
    std::weak_ptr<const DisplayObject> layer;  // tells a reused address from the same layer
    SurfacePtr image;                          // output-sized, transparent where nothing is
    cairo_matrix_t matrix{};
    std::uint64_t below = 0;  // signature of everything under the growing shape
    std::weak_ptr<const DisplayObject> growing;
    std::uint64_t eraseCount = 0;
    std::size_t strokes = 0;  // strokes of the growing shape begun in the image
    std::size_t points = 0;   // points of the last of them already drawn
    Rect extent;              // output pixels the image may cover
    bool used = false;        // drawn in the current render
};

// The image an object with a tint, a glow or a group fade was drawn into, kept
// while the object looks the same at the same place.
struct OffscreenImage {
    std::weak_ptr<const DisplayObject> object;  // tells a reused address from the same object
    SurfacePtr image;
    int x0 = 0, y0 = 0;  // where it lands on the output
    cairo_matrix_t matrix{};
    std::uint64_t look = 0;  // signature of the object's subtree, its own alpha left out
    double viewScale = 0;
    int width = 0, height = 0;
    bool used = false;  // drawn in the current render
};

// The occluder with the pictures laid over it (a lesson's tint over its
// backdrop, say), composited once and copied while they stay the same.
struct BaseImage {
    struct Part {
        std::shared_ptr<const Art> art;  // held: a new art at the old address is not the same
        double scale;
        int x0, y0;
        bool operator==(const Part&) const = default;
    };
    std::vector<Part> parts;  // what the image holds
    SurfacePtr image;         // output-sized
    // What the last render saw: the image is made only of parts that held
    // still from one render to the next, not of a picture on the move.
    std::vector<Part> seen;
    bool used = false;
};

struct LayerRasters {
    std::unordered_map<const Container*, LayerRaster> byLayer;
    std::unordered_map<const DisplayObject*, OffscreenImage> offscreens;
    BaseImage base;
    TextLayouts texts;
};

namespace {

struct DamagedArea;

// Output pixels [x0, x1) x [y0, y1) that the stage covers.
struct PixelBox {
    int x0, y0, x1, y1;
};

// The topmost picture that replaces every pixel of the stage's area, and the
// containers holding it: what is painted before it cannot show, so it is not
// drawn at all (nor rasterised, which keeps the art of screens left open
// underneath out of the raster budget).
struct Occlusion {
    const DisplayObject* occluder = nullptr;
    std::vector<const DisplayObject*> path;  // its ancestors
    bool skipping = false;                   // still below it
    cairo_matrix_t parent{};                 // its parent's output transform
    PixelBox box{};                          // what it covers: the stage's area
    // The siblings right over it that are pictures laid down as they are:
    // drawn with it into the base image.
    std::vector<const Picture*> above;
    bool baseDrawn = false;
};

struct Frame {
    double viewScale;  // output pixels per stage unit
    int width, height;
    LayerRasters* rasters;                 // null inside a layer's own raster
    Occlusion* occlusion;                  // null inside a layer's own raster
    const DamagedArea* damaged = nullptr;  // set when only part of the output is drawn
    TextLayouts* texts = nullptr;          // set inside a layer's own raster too
};

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

Matrix fromCairo(const cairo_matrix_t& c) { return {c.xx, c.yx, c.xy, c.yy, c.x0, c.y0}; }

void drawObject(cairo_t* cr, const DisplayObject& object, double opacity, const Frame& frame);

// Scales an art is rasterised at: the output scale of the stage times a power
// of 2^(1/8), so art shown at its natural size gets an exact raster and a
// scale tween re-rasterises at most once per ~9% of change.
double bucketScale(double scale, const Frame& frame) {
    constexpr double kPerOctave = 8;
    if (!(scale > 0) || !std::isfinite(scale)) return frame.viewScale;
    const double steps = std::round(std::log2(scale / frame.viewScale) * kPerOctave);
    return frame.viewScale * std::pow(2.0, steps / kPerOctave);
}

// Where a large raster has ink: per band of rows, the columns between its
// first and last pixel that is not fully transparent. Laying the raster down
// touches only those; the rest would leave the output as it is anyway.
struct InkBands {
    static constexpr int kRows = 32;
    struct Span {
        int y0, y1, x0, x1;
    };
    std::vector<Span> spans;  // bands of the same columns joined
};

// Below this many pixels a raster is laid down whole: finding its ink would
// cost more than it saves.
constexpr int kInkBandsFrom = 256 * 256;

const InkBands& inkBands(cairo_surface_t* image) {
    static cairo_user_data_key_t key;
    if (void* known = cairo_surface_get_user_data(image, &key))
        return *static_cast<const InkBands*>(known);
    auto bands = std::make_unique<InkBands>();
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const bool hasAlpha = cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32;
    for (int top = 0; top < h; top += InkBands::kRows) {
        const int bottom = std::min(top + InkBands::kRows, h);
        int x0 = w, x1 = 0;
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            int first = 0;
            while (first < x0 && hasAlpha && (row[first] >> 24) == 0) ++first;
            if (first >= w) continue;  // nothing in this row
            x0 = std::min(x0, first);
            int last = w;
            while (last > x1 && hasAlpha && (row[last - 1] >> 24) == 0) --last;
            x1 = std::max(x1, last);
        }
        if (x0 >= x1) continue;
        auto& spans = bands->spans;
        if (!spans.empty() && spans.back().y1 == top && spans.back().x0 == x0 &&
            spans.back().x1 == x1)
            spans.back().y1 = bottom;
        else
            spans.push_back({top, bottom, x0, x1});
    }
    const InkBands* kept = bands.get();
    if (cairo_surface_set_user_data(image, &key, bands.get(), [](void* b) {
            delete static_cast<InkBands*>(b);
        }) == CAIRO_STATUS_SUCCESS)
        bands.release();
    else
        kept = nullptr;
    static const InkBands everything{};
    return kept ? *kept : everything;
}

void drawPicture(cairo_t* cr, const Picture& picture, double opacity, const Frame& frame) {
    const auto* art = dynamic_cast<const DrawableArt*>(picture.art().get());
    if (!art) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
    const DrawableArt::Raster raster = art->raster(bucketScale(scale, frame));
    if (!raster.image) return;

    cairo_save(cr);
    cairo_translate(cr, picture.offset().x, picture.offset().y);
    cairo_scale(cr, 1 / raster.scale, 1 / raster.scale);
    cairo_translate(cr, raster.left, raster.top);
    cairo_get_matrix(cr, &m);
    // Unrotated at the raster's own scale: lay the pixels down as they are, on
    // whole pixels (half a pixel off at most); otherwise filter, properly when
    // shrinking a lot.
    const bool aligned = std::abs(m.xx - 1) < 1e-6 && std::abs(m.yy - 1) < 1e-6 &&
                         std::abs(m.xy) < 1e-9 && std::abs(m.yx) < 1e-9;
    if (aligned) {
        cairo_matrix_init_translate(&m, std::round(m.x0), std::round(m.y0));
        cairo_set_matrix(cr, &m);
    }
    const bool occluder = frame.occlusion && frame.occlusion->occluder == &picture;
    if (occluder) {
        // Opaque over the whole stage: copying is the same as blending, and cheaper.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    } else if (aligned && cairo_image_surface_get_width(raster.image) *
                                  cairo_image_surface_get_height(raster.image) >=
                              kInkBandsFrom) {
        const InkBands& ink = inkBands(raster.image);
        if (ink.spans.empty()) {
            cairo_restore(cr);
            return;
        }
        for (const auto& b : ink.spans) cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        cairo_clip(cr);
    }
    cairo_set_source_surface(cr, raster.image, 0, 0);
    const double residual = scale / raster.scale;
    cairo_pattern_set_filter(cairo_get_source(cr), aligned           ? CAIRO_FILTER_NEAREST
                                                   : residual < 0.75 ? CAIRO_FILTER_GOOD
                                                                     : CAIRO_FILTER_BILINEAR);
    if (opacity >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

// Output pixels a picture's raster lands on when it is laid down as it is
// (unrotated, at the raster's own scale, on whole pixels), as drawPicture
// does; false when it would be filtered instead.
bool alignedPlacement(const Picture& picture, const DrawableArt::Raster& raster, cairo_matrix_t m,
                      int& x0, int& y0) {
    cairo_matrix_translate(&m, picture.offset().x, picture.offset().y);
    cairo_matrix_scale(&m, 1 / raster.scale, 1 / raster.scale);
    cairo_matrix_translate(&m, raster.left, raster.top);
    if (!(std::abs(m.xx - 1) < 1e-6 && std::abs(m.yy - 1) < 1e-6 && std::abs(m.xy) < 1e-9 &&
          std::abs(m.yx) < 1e-9))
        return false;
    x0 = static_cast<int>(std::round(m.x0));
    y0 = static_cast<int>(std::round(m.y0));
    return true;
}

// Takes a sibling over the occluder into the base image when it is a picture
// laid down as it is at full opacity; false at the first that is not (those
// above it are drawn as usual). Hidden siblings draw nothing and are passed.
bool overOccluder(const DisplayObject& object, const cairo_matrix_t& parent, const Frame& frame,
                  Occlusion& out) {
    if (!object.visible()) return true;
    const auto* picture = dynamic_cast<const Picture*>(&object);
    if (!picture || !(object.alpha() >= 1) || object.tint() || object.glow()) return false;
    const Matrix local = object.localMatrix();
    if (!(std::abs(local.determinant()) > 1e-12)) return false;
    const auto* art = dynamic_cast<const DrawableArt*>(picture->art().get());
    if (!art) return false;
    const cairo_matrix_t own = toCairo(local);
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &own, &parent);
    const double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
    const DrawableArt::Raster raster = art->raster(bucketScale(scale, frame));
    int x0 = 0, y0 = 0;
    if (!raster.image || !alignedPlacement(*picture, raster, m, x0, y0)) return false;
    out.above.push_back(picture);
    return true;
}

// Looks for the occluder in `object`'s subtree, topmost first, under the
// rules drawObject draws by: only a picture drawn as it is, at full opacity,
// through plain containers, can replace the pixels under it.
bool findOccluder(const DisplayObject& object, const cairo_matrix_t& parent, const Frame& frame,
                  const PixelBox& box, Occlusion& out) {
    if (!object.visible() || !(object.alpha() >= 1) || object.tint() || object.glow()) return false;
    const Matrix local = object.localMatrix();
    if (!(std::abs(local.determinant()) > 1e-12)) return false;
    const cairo_matrix_t own = toCairo(local);
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &own, &parent);
    if (auto* picture = dynamic_cast<const Picture*>(&object)) {
        const auto* art = dynamic_cast<const DrawableArt*>(picture->art().get());
        if (!art) return false;
        // Cheaply first: its bounds must reach over the whole stage.
        Rect area = art->bounds();
        area.x += picture->offset().x;
        area.y += picture->offset().y;
        const Rect reach = fromCairo(m).mapRect(area);
        if (reach.x > box.x0 + 0.5 || reach.y > box.y0 + 0.5 ||
            reach.x + reach.width < box.x1 - 0.5 || reach.y + reach.height < box.y1 - 0.5)
            return false;
        const double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
        const DrawableArt::Raster raster = art->raster(bucketScale(scale, frame));
        int x0 = 0, y0 = 0;
        if (!raster.image || !alignedPlacement(*picture, raster, m, x0, y0)) return false;
        if (x0 > box.x0 || y0 > box.y0 ||
            x0 + cairo_image_surface_get_width(raster.image) < box.x1 ||
            y0 + cairo_image_surface_get_height(raster.image) < box.y1 || !raster.opaque)
            return false;
        out.occluder = &object;
        out.parent = parent;
        return true;
    }
    const auto* container = dynamic_cast<const Container*>(&object);
    if (!container || (container->rasterCached() && frame.rasters)) return false;
    const auto& children = container->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (*it && findOccluder(**it, m, frame, box, out)) {
            if (out.path.empty())
                for (auto above = it.base(); above != children.end(); ++above)
                    if (*above && !overOccluder(**above, m, frame, out)) break;
            out.path.push_back(&object);
            return true;
        }
    }
    return false;
}

void setStrokeStyle(cairo_t* cr, const Shape::Stroke& s, double alpha) {
    double width = s.thickness;
    if (width <= 0) {  // a hairline: one output pixel whatever the scale
        double dx = 1, dy = 0;
        cairo_device_to_user_distance(cr, &dx, &dy);
        width = std::hypot(dx, dy);
    }
    cairo_set_line_width(cr, width);
    setColor(cr, s.color, std::clamp(s.alpha, 0.0, 1.0) * alpha);
}

// The stroke's polyline from point `from` on, joined to the point before it.
void tracePolyline(cairo_t* cr, const std::vector<Point>& points, std::size_t from) {
    const std::size_t first = from > 0 ? from - 1 : 0;
    cairo_move_to(cr, points[first].x, points[first].y);
    // A lone point still shows as a dot through its round cap.
    if (points.size() == 1) cairo_line_to(cr, points[0].x, points[0].y);
    for (std::size_t i = first + 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].x, points[i].y);
}

void drawStrokes(cairo_t* cr, const Shape& shape, double opacity) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Shape::Stroke& s : shape.strokes()) {
        if (s.points.empty()) continue;
        setStrokeStyle(cr, s, opacity);
        tracePolyline(cr, s.points, 0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 &&
           a.y0 == b.y0;
}

// A digest of everything that decides how a subtree looks.
using Signature = Digest;

// Draws the segments of `shape` that the raster does not hold yet.
void addNewSegments(LayerRaster& r, const Shape& shape, const cairo_matrix_t& layerMatrix) {
    const auto& strokes = shape.strokes();
    if (strokes.empty() ||
        (r.strokes == strokes.size() && r.points == strokes.back().points.size()))
        return;
    cairo_t* c = cairo_create(r.image.get());
    cairo_set_matrix(c, &layerMatrix);
    const cairo_matrix_t own = toCairo(shape.localMatrix());
    cairo_transform(c, &own);
    cairo_matrix_t m;
    cairo_get_matrix(c, &m);
    const Matrix device = fromCairo(m);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    for (std::size_t i = r.strokes > 0 ? r.strokes - 1 : 0; i < strokes.size(); ++i) {
        const Shape::Stroke& s = strokes[i];
        const std::size_t from = i + 1 == r.strokes ? r.points : 0;
        if (from >= s.points.size()) continue;
        setStrokeStyle(c, s, 1);
        tracePolyline(c, s.points, from);
        cairo_stroke(c);
        const double h = std::max(s.thickness, 1.0) / 2 + 1;
        for (std::size_t k = from > 0 ? from - 1 : 0; k < s.points.size(); ++k)
            r.extent = r.extent.united(
                device.mapRect({s.points[k].x - h, s.points[k].y - h, 2 * h, 2 * h}));
    }
    cairo_destroy(c);
    r.strokes = strokes.size();
    r.points = strokes.back().points.size();
}

// A raster-cached layer: its raster is drawn again from scratch only when the
// layer moved or something under its growing shape changed; otherwise only
// the shape's new segments are added. Batches of one stroke meet with round
// caps, which look like the round joins of one polyline when opaque.
void drawLayerCached(cairo_t* cr, const Container& layer, double opacity, const Frame& frame) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    LayerRaster& r = frame.rasters->byLayer[&layer];
    r.used = true;
    const auto children = layer.children();
    const Shape* growing = growingShape(layer);
    const std::size_t baseCount = children.size() - (growing ? 1 : 0);
    Signature below;
    for (std::size_t i = 0; i < baseCount; ++i)
        if (children[i]) digestTree(*children[i], below);
    if (growing) below.matrix(growing->localMatrix());

    if (r.layer.lock().get() != &layer || !r.image || !sameMatrix(r.matrix, m) ||
        r.below != below.value() || r.growing.lock().get() != growing ||
        (growing && r.eraseCount != growing->eraseCount()) ||
        cairo_image_surface_get_width(r.image.get()) != frame.width ||
        cairo_image_surface_get_height(r.image.get()) != frame.height) {
        r = LayerRaster{};
        r.used = true;
        r.layer = layer.weak_from_this();
        r.image.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height));
        if (cairo_surface_status(r.image.get()) != CAIRO_STATUS_SUCCESS) {
            r.image.reset();
            for (const auto& child : children)
                if (child) drawObject(cr, *child, opacity, frame);
            return;
        }
        r.matrix = m;
        r.below = below.value();
        if (growing) {
            r.growing = growing->weak_from_this();
            r.eraseCount = growing->eraseCount();
        }
        cairo_t* c = cairo_create(r.image.get());
        cairo_set_matrix(c, &m);
        Frame own{frame.viewScale, frame.width, frame.height, nullptr, nullptr};
        own.texts = frame.texts;
        Rect bounds;
        for (std::size_t i = 0; i < baseCount; ++i) {
            if (!children[i] || !children[i]->visible()) continue;
            drawObject(c, *children[i], 1, own);
            bounds = bounds.united(children[i]->localMatrix().mapRect(children[i]->localBounds()));
        }
        cairo_destroy(c);
        r.extent = below.glows ? Rect{0, 0, double(frame.width), double(frame.height)}
                               : fromCairo(m).mapRect(bounds);
    }
    if (growing) addNewSegments(r, *growing, m);
    if (r.extent.empty()) return;

    cairo_save(cr);
    cairo_identity_matrix(cr);
    const double x0 = std::floor(std::max(r.extent.x, 0.0));
    const double y0 = std::floor(std::max(r.extent.y, 0.0));
    const double x1 = std::ceil(std::min(r.extent.x + r.extent.width, double(frame.width)));
    const double y1 = std::ceil(std::min(r.extent.y + r.extent.height, double(frame.height)));
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_set_source_surface(cr, r.image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    if (opacity >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

void drawText(cairo_t* cr, const TextField& text, double opacity, const Frame& frame) {
    if (text.text().empty() || text.size() <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, text.width(), text.height());
    cairo_clip(cr);
    setColor(cr, text.color(), opacity);
    bool fresh = true;
    if (frame.texts) {
        frame.texts->layoutFor(cr, text, fresh).draw(cr);
    } else {
        TextLayout(cr, text).draw(cr);
    }
    if (fresh) FontCheck::report(text);  // what a text lacks is said as it is laid out
    cairo_restore(cr);
}

// The part of the output a render draws again, and the clip a whole render
// has: the stage's rectangle.
struct DamagedArea {
    const std::vector<PixelRect>* rects;
    std::uint32_t* pixels;
    SoftwareRenderer::Viewport view;
    double stageWidth, stageHeight;
};

// Cairo rasterises a path a little differently when a clip cuts it, so a
// stroke or a text drawn in pieces would not match the whole render at its
// antialiased edges. Such a leaf is drawn under the whole render's clip, and
// the pixels it touched outside the damaged rectangles are put back.
// `cover`, where given, holds every output pixel the leaf may touch, more
// closely than its box (a slanted line's bands).
template <class Draw>
void drawUncut(cairo_t* cr, const Rect& localBounds, const Frame& frame, Draw draw,
               const std::vector<Rect>& cover = {}) {
    if (!frame.damaged) {
        draw();
        return;
    }
    const DamagedArea& area = *frame.damaged;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const Rect e = fromCairo(m).mapRect(localBounds);
    if (e.empty()) return;
    const int x0 = static_cast<int>(std::clamp(std::floor(e.x) - 2, 0.0, double(frame.width)));
    const int y0 = static_cast<int>(std::clamp(std::floor(e.y) - 2, 0.0, double(frame.height)));
    const int x1 =
        static_cast<int>(std::clamp(std::ceil(e.x + e.width) + 2, 0.0, double(frame.width)));
    const int y1 =
        static_cast<int>(std::clamp(std::ceil(e.y + e.height) + 2, 0.0, double(frame.height)));
    if (x1 <= x0 || y1 <= y0) return;
    const PixelRect touched{x0, y0, x1 - x0, y1 - y0};
    bool reaches = false;
    for (const PixelRect& r : *area.rects) reaches = reaches || r.intersects(touched);
    if (!reaches) return;

    // What the drawing must leave as it was: the parts of each row it may
    // touch that lie outside every damaged rectangle (often none at all).
    struct Span {
        int y, x0, x1;
    };
    std::vector<PixelRect> reach;
    for (const Rect& c : cover) {
        const int cx0 = std::max(x0, static_cast<int>(std::floor(c.x)));
        const int cy0 = std::max(y0, static_cast<int>(std::floor(c.y)));
        const int cx1 = std::min(x1, static_cast<int>(std::ceil(c.x + c.width)));
        const int cy1 = std::min(y1, static_cast<int>(std::ceil(c.y + c.height)));
        if (cx0 < cx1 && cy0 < cy1) reach.push_back({cx0, cy0, cx1 - cx0, cy1 - cy0});
    }
    if (cover.empty()) reach.push_back(touched);
    std::vector<Span> outside;
    std::vector<std::pair<int, int>> in;
    for (const PixelRect& part : reach)
        for (int y = part.y; y < part.bottom(); ++y) {
            in.clear();
            for (const PixelRect& r : *area.rects)
                if (y >= r.y && y < r.bottom() && r.right() > part.x && r.x < part.right())
                    in.emplace_back(std::max(r.x, part.x), std::min(r.right(), part.right()));
            std::sort(in.begin(), in.end());
            int x = part.x;
            for (const auto& [from, to] : in) {
                if (from > x) outside.push_back({y, x, from});
                x = std::max(x, to);
            }
            if (x < part.right()) outside.push_back({y, x, part.right()});
        }
    auto at = [&](int y, int x) {
        return area.pixels + static_cast<std::size_t>(y) * frame.width + x;
    };
    std::size_t keptPixels = 0;
    for (const Span& sp : outside) keptPixels += static_cast<std::size_t>(sp.x1 - sp.x0);
    std::vector<std::uint32_t> kept;
    kept.reserve(keptPixels);
    for (const Span& sp : outside) kept.insert(kept.end(), at(sp.y, sp.x0), at(sp.y, sp.x1));

    cairo_surface_t* target = cairo_get_target(cr);
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_translate(cr, area.view.offsetX, area.view.offsetY);
    cairo_scale(cr, area.view.scale, area.view.scale);
    cairo_rectangle(cr, 0, 0, area.stageWidth, area.stageHeight);
    cairo_clip(cr);
    cairo_set_matrix(cr, &m);
    draw();
    cairo_restore(cr);
    cairo_surface_flush(target);

    const std::uint32_t* from = kept.data();
    for (const Span& sp : outside) {
        std::copy(from, from + (sp.x1 - sp.x0), at(sp.y, sp.x0));
        from += sp.x1 - sp.x0;
    }
    cairo_surface_mark_dirty_rectangle(target, x0, y0, touched.width, touched.height);
}

// The object itself, children included, without its own alpha and effects.
void drawContent(cairo_t* cr, const DisplayObject& object, double opacity, const Frame& frame) {
    if (auto* picture = dynamic_cast<const Picture*>(&object)) {
        drawPicture(cr, *picture, opacity, frame);
    } else if (auto* shape = dynamic_cast<const Shape*>(&object)) {
        std::vector<Rect> cover;
        if (frame.damaged) {
            cairo_matrix_t m;
            cairo_get_matrix(cr, &m);
            cover = strokeCover(*shape, fromCairo(m), frame.width, frame.height, 2);
        }
        drawUncut(
            cr, shape->localBounds(), frame, [&] { drawStrokes(cr, *shape, opacity); }, cover);
    } else if (auto* text = dynamic_cast<const TextField*>(&object)) {
        if (frame.texts) frame.texts->keep(*text);
        drawUncut(cr, text->localBounds(), frame, [&] { drawText(cr, *text, opacity, frame); });
    } else if (auto* layer = dynamic_cast<const Container*>(&object);
               layer && layer->rasterCached() && frame.rasters) {
        drawLayerCached(cr, *layer, opacity, frame);
    } else if (auto* container = dynamic_cast<const Container*>(&object)) {
        // Copy: a child list is never changed by drawing, but stay safe anyway.
        const std::vector<DisplayObjectPtr> children = container->children();
        for (const auto& child : children)
            if (child) drawObject(cr, *child, opacity, frame);
    }
}

// One box blur pass over rows or columns; samples beyond the buffer read `edge`.
// Each output is the same sliding sum, added in the same order, however the
// loops run: columns are summed side by side, a row at a time.
void boxPass(std::vector<float>& v, int w, int h, int radius, bool rows, float edge) {
    if (radius <= 0) return;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    if (rows) {
        // The row between `edge` padding: line[k] is the sample at k - radius - 1.
        std::vector<float> line(static_cast<std::size_t>(w) + 2 * radius + 2, edge);
        auto at = [&](int i) { return line[static_cast<std::size_t>(i + radius + 1)]; };
        for (int y = 0; y < h; ++y) {
            float* base = v.data() + static_cast<std::size_t>(y) * w;
            std::copy(base, base + w, line.begin() + radius + 1);
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += at(i);
            for (int i = 0; i < w; ++i) {
                base[i] = sum * norm;
                sum += at(i + radius + 1) - at(i - radius);
            }
        }
        return;
    }
    const std::vector<float> source = v;
    const std::vector<float> edgeRow(static_cast<std::size_t>(w), edge);
    auto row = [&](int y) {
        return y < 0 || y >= h ? edgeRow.data() : source.data() + static_cast<std::size_t>(y) * w;
    };
    std::vector<float> sums(static_cast<std::size_t>(w), 0.0f);
    for (int i = -radius; i <= radius; ++i) {
        const float* r = row(i);
        for (int x = 0; x < w; ++x) sums[x] += r[x];
    }
    for (int y = 0; y < h; ++y) {
        float* out = v.data() + static_cast<std::size_t>(y) * w;
        const float* in = row(y + radius + 1);
        const float* gone = row(y - radius);
        for (int x = 0; x < w; ++x) {
            out[x] = sums[x] * norm;
            sums[x] += in[x] - gone[x];
        }
    }
}

void blur(std::vector<float>& v, int w, int h, int rx, int ry, int passes, float edge) {
    for (int p = 0; p < passes; ++p) {
        boxPass(v, w, h, rx, true, edge);
        boxPass(v, w, h, ry, false, edge);
    }
}

// std::lround of a value from 0 to 255 (0 for NaN), without a library call:
// a float plus one half is exact in double, and truncating it rounds.
std::uint32_t roundedByte(float v) {
    return v > 0 ? static_cast<std::uint32_t>(static_cast<double>(v) + 0.5) : 0;
}

std::uint32_t premultiplied(std::uint32_t rgb, float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    auto channel = [&](int shift) { return roundedByte(((rgb >> shift) & 0xFF) * a); };
    return roundedByte(a * 255) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// The glow of an object's image (premultiplied ARGB32), as an image of the same size.
SurfacePtr makeGlow(cairo_surface_t* image, const Glow& glow, const Frame& frame) {
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    auto alphaAt = [&](int x, int y) {
        return (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) / 255.0f;
    };
    const int rx = static_cast<int>(std::lround(std::max(0.0, glow.blurX) * frame.viewScale / 2));
    const int ry = static_cast<int>(std::lround(std::max(0.0, glow.blurY) * frame.viewScale / 2));
    // A glow is soft: on a large output (3840x2160 has 3 pixels a stage unit)
    // its blur is worked out on cells of step x step pixels, each the mean of
    // its pixels, and spread back by bilinear interpolation. That is a step²
    // of the work and looks the same where the blur spans several cells; up to
    // 2 pixels a stage unit the cells are the pixels themselves.
    int step = std::max(1, static_cast<int>(std::floor(frame.viewScale / 1.5)));
    if (std::min(rx, ry) < 2 * step) step = 1;
    const int gw = (w + step - 1) / step, gh = (h + step - 1) / step;
    std::vector<float> g(static_cast<std::size_t>(gw) * gh, 0.0f);
    for (int y = 0; y < h; ++y) {
        float* cells = g.data() + static_cast<std::size_t>(y / step) * gw;
        if (step == 1) {
            for (int x = 0; x < w; ++x) cells[x] = alphaAt(x, y);
            continue;
        }
        const auto* px = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int cx = 0, x = 0; cx < gw; ++cx) {
            std::uint32_t sum = 0;
            for (const int end = std::min(w, x + step); x < end; ++x) sum += px[x] >> 24;
            cells[cx] += static_cast<float>(sum);
        }
    }
    if (step > 1)
        for (int cy = 0; cy < gh; ++cy)
            for (int cx = 0; cx < gw; ++cx) {
                const int n = (std::min(w, (cx + 1) * step) - cx * step) *
                              (std::min(h, (cy + 1) * step) - cy * step);
                g[static_cast<std::size_t>(cy) * gw + cx] /= 255.0f * static_cast<float>(n);
            }
    if (glow.inner)
        for (float& a : g) a = 1 - a;
    blur(g, gw, gh, (rx + step / 2) / step, (ry + step / 2) / step, std::clamp(glow.quality, 1, 3),
         glow.inner ? 1.0f : 0.0f);
    const float strength = static_cast<float>(std::max(0.0, glow.strength));
    const float glowAlpha = static_cast<float>(std::clamp(glow.alpha, 0.0, 1.0));
    auto shade = [&](float blurred) { return std::min(1.0f, blurred * strength) * glowAlpha; };

    auto image_ = [](int width, int height) {
        SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        if (cairo_surface_status(out.get()) != CAIRO_STATUS_SUCCESS) return SurfacePtr();
        cairo_surface_flush(out.get());
        return out;
    };
    auto rowOf = [](cairo_surface_t* s, int y) {
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                y * cairo_image_surface_get_stride(s));
    };
    if (step > 1 && !glow.inner && !glow.knockout) {
        // Not masked by the shape: the glow is made at the cells' size and
        // stretched smoothly to the image's by cairo.
        SurfacePtr cells = image_(gw, gh);
        SurfacePtr out = image_(w, h);
        if (!cells || !out) return nullptr;
        for (int cy = 0; cy < gh; ++cy) {
            std::uint32_t* row = rowOf(cells.get(), cy);
            const float* blurred = g.data() + static_cast<std::size_t>(cy) * gw;
            for (int cx = 0; cx < gw; ++cx) row[cx] = premultiplied(glow.color, shade(blurred[cx]));
        }
        cairo_surface_mark_dirty(cells.get());
        cairo_t* c = cairo_create(out.get());
        cairo_scale(c, step, step);
        cairo_set_source_surface(c, cells.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        cairo_paint(c);
        cairo_destroy(c);
        return out;
    }

    // The blurred value at an output pixel: its cell's, or between cell centres.
    std::vector<int> x0s(static_cast<std::size_t>(w)), x1s(x0s.size());
    std::vector<float> xf(x0s.size());
    auto between = [&](int i, int cells, int& lo, int& hi, float& f) {
        const float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(step) - 0.5f;
        lo = std::clamp(static_cast<int>(std::floor(at)), 0, cells - 1);
        hi = std::min(lo + 1, cells - 1);
        f = std::clamp(at - static_cast<float>(lo), 0.0f, 1.0f);
    };
    for (int x = 0; x < w; ++x) between(x, gw, x0s[x], x1s[x], xf[x]);
    SurfacePtr out = image_(w, h);
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = rowOf(out.get(), y);
        int y0 = y, y1 = y;
        float yf = 0;
        if (step > 1) between(y, gh, y0, y1, yf);
        const float* above = g.data() + static_cast<std::size_t>(y0) * gw;
        const float* below = g.data() + static_cast<std::size_t>(y1) * gw;
        for (int x = 0; x < w; ++x) {
            float blurred = 0;
            if (step == 1) {
                blurred = above[x];
            } else {
                const float top = above[x0s[x]] + (above[x1s[x]] - above[x0s[x]]) * xf[x];
                const float bottom = below[x0s[x]] + (below[x1s[x]] - below[x0s[x]]) * xf[x];
                blurred = top + (bottom - top) * yf;
            }
            float a = shade(blurred);
            // Inner: only inside the shape. Knocked-out outer: only outside it.
            if (glow.inner)
                a *= alphaAt(x, y);
            else if (glow.knockout)
                a *= 1 - alphaAt(x, y);
            row[x] = premultiplied(glow.color, a);
        }
    }
    cairo_surface_mark_dirty(out.get());
    return out;
}

// An object's own image, at output pixel (x0, y0).
void layDown(cairo_t* cr, cairo_surface_t* image, int x0, int y0, double opacity) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, image, x0, y0);
    if (opacity >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

// Draws the object into an image of its own (its device extent, plus room for
// a glow), applies tint and glow there, then lays the image on `cr` at `opacity`.
void drawOffscreen(cairo_t* cr, const DisplayObject& object, double opacity, const Frame& frame) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const Rect extent = fromCairo(m).mapRect(object.localBounds());
    if (extent.empty()) return;
    double margin = 1;
    if (const auto& glow = object.glow(); glow && !glow->inner)
        margin += std::max(glow->blurX, glow->blurY) * frame.viewScale / 2 *
                  std::clamp(glow->quality, 1, 3);
    // Only what can reach the output (and the blur around it) is drawn.
    const double left = std::max(extent.x - margin, -margin);
    const double top = std::max(extent.y - margin, -margin);
    const double right = std::min(extent.x + extent.width + margin, frame.width + margin);
    const double bottom = std::min(extent.y + extent.height + margin, frame.height + margin);
    const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
    const int w = static_cast<int>(std::ceil(right)) - x0,
              h = static_cast<int>(std::ceil(bottom)) - y0;
    if (w <= 0 || h <= 0) return;

    // The image drawn last time serves while nothing that decides it changed;
    // the opacity it is laid down at is applied afterwards either way.
    OffscreenImage* kept = nullptr;
    Signature look;
    if (frame.rasters) {
        digestTree(object, look, false);
        kept = &frame.rasters->offscreens[&object];
        kept->used = true;
        if (kept->image && kept->object.lock().get() == &object && sameMatrix(kept->matrix, m) &&
            kept->look == look.value() && kept->viewScale == frame.viewScale &&
            kept->width == frame.width && kept->height == frame.height) {
            layDown(cr, kept->image.get(), kept->x0, kept->y0, opacity);
            return;
        }
        *kept = OffscreenImage{};
        kept->used = true;
    }

    SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return;
    cairo_t* sub = cairo_create(image.get());
    cairo_matrix_t shifted = m;
    shifted.x0 -= x0;
    shifted.y0 -= y0;
    cairo_set_matrix(sub, &shifted);
    Frame own = frame;
    own.damaged = nullptr;  // its own image is drawn whole
    drawContent(sub, object, 1, own);
    if (const auto& tint = object.tint()) {
        // IN with an opaque colour: every pixel takes the colour, keeps its alpha.
        cairo_identity_matrix(sub);
        cairo_set_operator(sub, CAIRO_OPERATOR_IN);
        setColor(sub, *tint, 1);
        cairo_paint(sub);
    }
    cairo_destroy(sub);

    if (const auto& glow = object.glow()) {
        SurfacePtr glowImage = makeGlow(image.get(), *glow, frame);
        if (glowImage) {
            cairo_surface_t* below = glow->inner ? image.get() : glowImage.get();
            cairo_surface_t* above = glow->inner ? glowImage.get() : image.get();
            if (glow->knockout) {
                image = std::move(glowImage);
            } else {
                cairo_t* c = cairo_create(below);
                cairo_set_source_surface(c, above, 0, 0);
                cairo_paint(c);
                cairo_destroy(c);
                if (!glow->inner) image = std::move(glowImage);
            }
        }
    }

    layDown(cr, image.get(), x0, y0, opacity);
    if (kept) {
        kept->object = object.weak_from_this();
        kept->image = std::move(image);
        kept->x0 = x0;
        kept->y0 = y0;
        kept->matrix = m;
        kept->look = look.value();
        kept->viewScale = frame.viewScale;
        kept->width = frame.width;
        kept->height = frame.height;
    }
}

// The occluder and the pictures over it, from the base image (made again
// when they changed and then held still); false when they are to be drawn
// as usual.
bool drawBase(cairo_t* cr, const Occlusion& o, const Frame& frame) {
    BaseImage& base = frame.rasters->base;
    base.used = true;
    std::vector<const Picture*> pictures = {static_cast<const Picture*>(o.occluder)};
    pictures.insert(pictures.end(), o.above.begin(), o.above.end());
    std::vector<BaseImage::Part> parts;
    for (const Picture* p : pictures) {
        const auto* art = dynamic_cast<const DrawableArt*>(p->art().get());
        const cairo_matrix_t own = toCairo(p->localMatrix());
        cairo_matrix_t m;
        cairo_matrix_multiply(&m, &own, &o.parent);
        const double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
        const DrawableArt::Raster raster = art->raster(bucketScale(scale, frame));
        int x0 = 0, y0 = 0;
        alignedPlacement(*p, raster, m, x0, y0);
        parts.push_back({p->art(), raster.scale, x0, y0});
    }
    if (!base.image || base.parts != parts ||
        cairo_image_surface_get_width(base.image.get()) != frame.width ||
        cairo_image_surface_get_height(base.image.get()) != frame.height) {
        const bool still = base.seen == parts;
        base.seen = parts;
        base.parts.clear();
        base.image.reset();
        if (!still) return false;
        base.image.reset(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height));
        if (cairo_surface_status(base.image.get()) != CAIRO_STATUS_SUCCESS) {
            base.image.reset();
            return false;
        }
        cairo_t* b = cairo_create(base.image.get());
        // The same clip and the same operations as straight onto the output.
        cairo_rectangle(b, o.box.x0, o.box.y0, o.box.x1 - o.box.x0, o.box.y1 - o.box.y0);
        cairo_clip(b);
        for (const Picture* p : pictures) {
            cairo_set_matrix(b, &o.parent);
            const cairo_matrix_t own = toCairo(p->localMatrix());
            cairo_transform(b, &own);
            drawPicture(b, *p, 1, frame);
        }
        cairo_destroy(b);
        base.parts = std::move(parts);
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, base.image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

void drawObject(cairo_t* cr, const DisplayObject& object, double opacity, const Frame& frame) {
    if (!object.visible()) return;
    if (Occlusion* o = frame.occlusion) {
        if (o->skipping) {
            if (&object == o->occluder) {
                o->skipping = false;
                if (!o->above.empty() && frame.rasters) {
                    o->baseDrawn = drawBase(cr, *o, frame);
                    if (o->baseDrawn) return;
                }
            } else if (std::find(o->path.begin(), o->path.end(), &object) == o->path.end()) {
                return;
            }
        } else if (o->baseDrawn &&
                   std::find(o->above.begin(), o->above.end(), &object) != o->above.end()) {
            return;
        }
    }
    opacity *= std::clamp(object.alpha(), 0.0, 1.0);
    if (opacity <= 0) return;
    const Matrix local = object.localMatrix();
    // A collapsed transform draws nothing (and would put cairo in an error state).
    if (!(std::abs(local.determinant()) > 1e-12)) return;
    cairo_save(cr);
    const cairo_matrix_t m = toCairo(local);
    cairo_transform(cr, &m);
    // Children that overlap must be faded as one image; a single child can
    // take the opacity itself.
    const auto* container = dynamic_cast<const Container*>(&object);
    const bool fadeAsOne = opacity < 1 && container && container->numChildren() > 1;
    if (object.tint() || object.glow() || fadeAsOne)
        drawOffscreen(cr, object, opacity, frame);
    else
        drawContent(cr, object, opacity, frame);
    cairo_restore(cr);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer() : layerRasters_(std::make_unique<LayerRasters>()) {}
SoftwareRenderer::~SoftwareRenderer() = default;

SoftwareRenderer::Viewport SoftwareRenderer::fit(double stageWidth, double stageHeight, int width,
                                                 int height) {
    Viewport v;
    if (stageWidth <= 0 || stageHeight <= 0 || width <= 0 || height <= 0) return v;
    v.scale = std::min(width / stageWidth, height / stageHeight);
    v.offsetX = std::round((width - stageWidth * v.scale) / 2);
    v.offsetY = std::round((height - stageHeight * v.scale) / 2);
    return v;
}

namespace {

// The opaque stage background replaces every pixel when the stage fills the
// output exactly; only letterbox bands need the black underneath.
bool stageFills(const Stage& stage, int width, int height) {
    const auto view = SoftwareRenderer::fit(stage.stageWidth(), stage.stageHeight(), width, height);
    return view.offsetX == 0 && view.offsetY == 0 && stage.stageWidth() * view.scale == width &&
           stage.stageHeight() * view.scale == height;
}

}  // namespace

void SoftwareRenderer::render(const Stage& stage, int width, int height) {
    target_ = nullptr;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const std::size_t size = static_cast<std::size_t>(width_) * height_;
    if (!stageFills(stage, width_, height_) || pixels_.size() != size)
        pixels_.assign(size, 0xFF000000u);
    paint(stage, nullptr);
}

void SoftwareRenderer::renderDamaged(const Stage& stage, int width, int height,
                                     const std::vector<PixelRect>& damaged) {
    const bool whole = damaged.size() == 1 && damaged[0] == PixelRect{0, 0, width, height};
    if (whole || target_ || width != width_ || height != height_ ||
        pixels_.size() != static_cast<std::size_t>(width_) * height_) {
        render(stage, width, height);
        return;
    }
    // Letterbox bands stay black from the whole render that made the buffer.
    if (!damaged.empty()) paint(stage, &damaged);
}

void SoftwareRenderer::renderDamagedInto(const Stage& stage, std::uint32_t* target, int width,
                                         int height, bool holdsLastFrame,
                                         const std::vector<PixelRect>& damaged) {
    const bool whole = !holdsLastFrame || target != target_ || width != width_ ||
                       height != height_ ||
                       (damaged.size() == 1 && damaged[0] == PixelRect{0, 0, width, height});
    std::vector<std::uint32_t>().swap(pixels_);  // the frame is held once, there
    target_ = target;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (whole) {
        if (!stageFills(stage, width_, height_))
            std::fill(target_, target_ + static_cast<std::size_t>(width_) * height_, 0xFF000000u);
        paint(stage, nullptr);
    } else if (!damaged.empty()) {
        paint(stage, &damaged);
    }
}

const std::uint32_t* SoftwareRenderer::data() const { return target_ ? target_ : pixels_.data(); }

void SoftwareRenderer::paint(const Stage& stage, const std::vector<PixelRect>* damaged) {
    if (width_ == 0 || height_ == 0) return;
    const Viewport view = fit(stage.stageWidth(), stage.stageHeight(), width_, height_);
    if (runtime().art) {
        runtime().art->fitRastersTo(width_, height_);
        runtime().art->beginPicture();
    }
    if (damaged) {
        // A pixel the stage's right or bottom edge runs through is the stage
        // blended over black, as a whole render makes it: drawn again over
        // what it holds, it would be blended twice.
        const double right = view.offsetX + stage.stageWidth() * view.scale;
        const double bottom = view.offsetY + stage.stageHeight() * view.scale;
        auto blacken = [&](const PixelRect& edge) {
            for (const PixelRect& r : *damaged) {
                const int x0 = std::max(r.x, edge.x), x1 = std::min(r.right(), edge.right());
                const int y0 = std::max(r.y, edge.y), y1 = std::min(r.bottom(), edge.bottom());
                for (int y = y0; y < y1 && x0 < x1; ++y)
                    std::fill(buffer() + static_cast<std::size_t>(y) * width_ + x0,
                              buffer() + static_cast<std::size_t>(y) * width_ + x1, 0xFF000000u);
            }
        };
        if (right != std::floor(right) && right < width_)
            blacken({static_cast<int>(right), 0, 1, height_});
        if (bottom != std::floor(bottom) && bottom < height_)
            blacken({0, static_cast<int>(bottom), width_, 1});
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(buffer()), CAIRO_FORMAT_ARGB32, width_, height_, stride());
    cairo_t* cr = cairo_create(surface);
    if (damaged) {
        for (const PixelRect& r : *damaged) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
    }
    cairo_translate(cr, view.offsetX, view.offsetY);
    cairo_scale(cr, view.scale, view.scale);
    cairo_rectangle(cr, 0, 0, stage.stageWidth(), stage.stageHeight());
    cairo_clip(cr);
    const DamagedArea area{damaged, buffer(), view, stage.stageWidth(), stage.stageHeight()};
    const Frame frame{view.scale,           width_,  height_,
                      layerRasters_.get(),  nullptr, damaged ? &area : nullptr,
                      &layerRasters_->texts};
    // Occlusion needs the stage's area on whole pixels: a clip edge through a
    // pixel blends what lies under the occluder.
    Occlusion occlusion;
    double cx0 = 0, cy0 = 0, cx1 = stage.stageWidth(), cy1 = stage.stageHeight();
    cairo_user_to_device(cr, &cx0, &cy0);
    cairo_user_to_device(cr, &cx1, &cy1);
    cx0 = std::max(cx0, 0.0), cy0 = std::max(cy0, 0.0);
    cx1 = std::min(cx1, double(width_)), cy1 = std::min(cy1, double(height_));
    if (cx0 == std::round(cx0) && cy0 == std::round(cy0) && cx1 == std::round(cx1) &&
        cy1 == std::round(cy1) && cx0 < cx1 && cy0 < cy1) {
        const PixelBox box{int(cx0), int(cy0), int(cx1), int(cy1)};
        cairo_matrix_t view0;
        cairo_get_matrix(cr, &view0);
        occlusion.box = box;
        findOccluder(stage, view0, frame, box, occlusion);
        occlusion.skipping = occlusion.occluder != nullptr;
    }
    if (!occlusion.occluder) {
        setColor(cr, stage.background(), 1);
        cairo_paint(cr);
    }
    for (auto& [layer, raster] : layerRasters_->byLayer) raster.used = false;
    for (auto& [object, image] : layerRasters_->offscreens) image.used = false;
    layerRasters_->base.used = false;
    Frame drawn = frame;
    drawn.occlusion = &occlusion;
    drawObject(cr, stage, 1, drawn);
    // A raster not drawn this time (its layer gone, hidden or drawn into an
    // offscreen image) is let go, so each costs memory only while it is shown.
    std::erase_if(layerRasters_->byLayer, [](const auto& entry) { return !entry.second.used; });
    std::erase_if(layerRasters_->offscreens, [](const auto& entry) { return !entry.second.used; });
    if (!layerRasters_->base.used) layerRasters_->base = BaseImage{};
    layerRasters_->texts.dropUnused();
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

bool SoftwareRenderer::writePng(const std::string& file) const {
    if (width_ == 0 || height_ == 0) return false;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data())), CAIRO_FORMAT_ARGB32,
        width_, height_, stride());
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace rt
