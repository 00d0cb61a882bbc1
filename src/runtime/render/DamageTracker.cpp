/*
 * Compares two successive drawing lists of a stage and returns the output rectangles to paint
 * again. Lister walks the tree under the same visibility, opacity and transform tests as the
 * renderer's drawObject and appends entries in drawing order. update() matches them by object
 * address with the items kept from the last call, gathers damage, rounds it to pixels and lets
 * mergeRects shorten the list. The new items then replace the old, so a result must be painted
 * onto a buffer holding the previous frame. A change to the renderer's tests or margins needs the
 * same change here, or stale pixels stay.
 */
#include "runtime/render/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/input/Stage.h"
#include "runtime/render/Digest.h"
#include "runtime/render/SoftwareRenderer.h"
#include "runtime/render/StrokeCover.h"

namespace rt {

namespace {

// Output pixels an entry may reach beyond its mapped bounds: antialiasing,
// pictures laid on whole pixels, filtering, hairlines.
constexpr double kMargin = 2;
// More raw rectangles than this: a new screen, drawn whole.
constexpr std::size_t kMostRaw = 96;
constexpr std::size_t kMostMerged = 8;
// Above this share of the output a whole redraw costs about the same.
constexpr double kWholeShare = 0.6;

// Numbered from 1, so a default Item matches none of them. The kind is hashed into look, so a
// shape that turns from kShape into kGrowingShape counts as changed.
enum Kind { kPicture = 1, kShape, kGrowingShape, kText, kGroup, kLayer };

using Hash = Digest;

// An empty rectangle stays empty instead of growing into a box with sides of 2 * m. Otherwise {10,
// 10, 5, 5} with m = 2 gives {8, 8, 9, 9}.
Rect padded(const Rect& r, double m) {
    if (r.empty()) return {};
    return {r.x - m, r.y - m, r.width + 2 * m, r.height + 2 * m};
}

struct Entry {
    DamageTracker::Item item;
    Matrix matrix;  // for a shape: its output transform, to place new segments
};

// Lists what the renderer draws, walking the tree as it does.
class Lister {
  public:
    Lister(double viewScale, int width, int height, std::vector<Entry>& out)
        : viewScale_(viewScale), width_(width), height_(height), out_(out) {}

    void visit(const DisplayObject& o, const Matrix& parent, double opacity, bool layers) {
        if (!o.visible()) return;
        opacity *= std::clamp(o.alpha(), 0.0, 1.0);
        if (opacity <= 0) return;
        const Matrix local = o.localMatrix();
        // The negated comparison also turns away a NaN determinant, which a plain "<= 1e-12" would
        // let through.
        if (!(std::abs(local.determinant()) > 1e-12)) return;
        const Matrix m = parent * local;
        const auto* container = dynamic_cast<const Container*>(&o);
        const bool fadeAsOne = opacity < 1 && container && container->numChildren() > 1;
        if (o.tint() || o.glow() || fadeAsOne)
            group(o, m, opacity);
        else
            content(o, m, opacity, layers);
    }

  private:
    // Completes look with kind, transform and opacity, so the caller must have digested the
    // content beforehand. The returned reference holds only until the next add(), which may
    // reallocate out_.
    Entry& add(const DisplayObject& o, int kind, Hash& look, const Matrix& m, double opacity,
               const Rect& extent) {
        look.bits(static_cast<std::uint64_t>(kind));
        look.matrix(m);
        look.number(opacity);
        Entry e;
        e.item.key = &o;
        e.item.kind = kind;
        e.item.look = look.value();
        e.item.extent = padded(extent, kMargin);
        e.matrix = m;
        out_.push_back(std::move(e));
        return out_.back();
    }

    // Drawn into an image of its own, tinted, glowing or faded as one.
    void group(const DisplayObject& o, const Matrix& m, double opacity) {
        Hash look;
        digestTree(o, look);
        // An outer glow spreads half its blur per pass: blur 10 at view scale 2 and quality 3
        // gives 1 + 10 * 2 / 2 * 3 = 31 pixels. An inner glow stays inside the object and needs no
        // more than the 1.
        double margin = 1;
        if (const auto& glow = o.glow(); glow && !glow->inner)
            margin += std::max(glow->blurX, glow->blurY) * viewScale_ / 2 *
                      std::clamp(glow->quality, 1, 3);
        add(o, kGroup, look, m, opacity, padded(m.mapRect(o.localBounds()), margin));
    }

    // A shape drawn whole is rasterised again whole, and cairo's coverage of a
    // pixel depends a little on the other edges in its row: any change is a
    // change all over it. In a layer's raster only new segments are drawn.
    void shape(const Shape& s, const Matrix& m, double opacity, bool inRaster) {
        Hash look;
        if (!inRaster) digestContent(s, look);
        // Counted for a growing shape too: its strokes are left out of look, so this is what makes
        // the looks differ when eraseCount() moves.
        look.bits(s.eraseCount());
        Entry& e =
            add(s, inRaster ? kGrowingShape : kShape, look, m, opacity, m.mapRect(s.localBounds()));
        // When cover comes back empty, touch() falls back to the extent.
        if (!inRaster) e.item.cover = strokeCover(s, m, width_, height_, kMargin);
        // For a growing shape these counts stay outside look, so growth leaves look equal and
        // update() can damage the new segments alone.
        e.item.strokes = s.strokes().size();
        e.item.points = s.strokes().empty() ? 0 : s.strokes().back().points.size();
    }

    void content(const DisplayObject& o, const Matrix& m, double opacity, bool layers) {
        if (auto* picture = dynamic_cast<const Picture*>(&o)) {
            Hash look;
            digestContent(o, look);
            add(o, kPicture, look, m, opacity, m.mapRect(picture->localBounds()));
        } else if (auto* s = dynamic_cast<const Shape*>(&o)) {
            shape(*s, m, opacity, false);
        } else if (auto* text = dynamic_cast<const TextField*>(&o)) {
            Hash look;
            digestContent(o, look);
            add(o, kText, look, m, opacity, m.mapRect(text->localBounds()));
        } else if (auto* layer = dynamic_cast<const Container*>(&o);
                   layer && layer->rasterCached() && layers) {
            cachedLayer(*layer, m, opacity);
        } else if (auto* container = dynamic_cast<const Container*>(&o)) {
            // A plain container gets no entry of its own. Moving or fading it shows up in the
            // matrix and opacity of its children's entries.
            for (const auto& child : container->children())
                if (child) visit(*child, m, opacity, layers);
        }
    }

    // A layer drawn through a raster of its own: the raster is drawn again
    // whole when anything but its growing shape changes, which may shift its
    // pixels anywhere in it; the shape's new segments are added on top.
    void cachedLayer(const Container& layer, const Matrix& m, double opacity) {
        const auto& children = layer.children();
        const Shape* growing = growingShape(layer);
        // The growing shape is the topmost child, so cutting one off the end leaves the base: with
        // three children, indices 0 and 1.
        const std::size_t baseCount = children.size() - (growing ? 1 : 0);
        Hash look;
        Rect bounds;
        for (std::size_t i = 0; i < baseCount; ++i) {
            if (!children[i]) continue;
            // Hidden children are digested as well, so showing one changes look, but they add
            // nothing to the bounds.
            digestTree(*children[i], look);
            if (children[i]->visible())
                bounds =
                    bounds.united(children[i]->localMatrix().mapRect(children[i]->localBounds()));
        }
        look.address(growing);
        if (growing) {
            look.matrix(growing->localMatrix());
            look.bits(growing->eraseCount());
            // Drawn again with the rest, its strokes come out a little different.
            bounds = bounds.united(growing->localMatrix().mapRect(growing->localBounds()));
        }
        // A glow reaches past localBounds() by an amount not worked out here, so one glowing
        // object under the layer widens the extent to the whole output.
        const Rect extent =
            look.glows ? Rect{0, 0, double(width_), double(height_)} : m.mapRect(bounds);
        Entry& e = add(layer, kLayer, look, m, opacity, extent);
        // Must be set before shape() below appends another entry, which may move the vector and
        // leave e dangling.
        e.item.object = layer.weak_from_this();
        if (growing) shape(*growing, m * growing->localMatrix(), opacity, true);
    }

    double viewScale_;
    int width_, height_;
    std::vector<Entry>& out_;
};

// What a shape gained since it had `strokes` strokes, the last of `points` points.
Rect growth(const Shape& s, const Matrix& m, std::size_t strokes, std::size_t points) {
    Rect local;
    const auto& all = s.strokes();
    // Starts at the last known stroke, since it may have got longer. With strokes = 3 and points =
    // 5, i starts at 2 and k at 4, so the segment joining the old end to the new points is
    // covered; stroke 3 and later ones are taken from their first point.
    for (std::size_t i = strokes > 0 ? strokes - 1 : 0; i < all.size(); ++i) {
        const auto& stroke = all[i];
        const std::size_t from = i + 1 == strokes ? points : 0;
        const double h = std::max(stroke.thickness, 1.0) / 2;
        for (std::size_t k = from > 0 ? from - 1 : 0; k < stroke.points.size(); ++k) {
            const Point p = stroke.points[k];
            local = local.united({p.x - h, p.y - h, 2 * h, 2 * h});
        }
    }
    return padded(m.mapRect(local), kMargin);
}

// Compares counts alone. update() asks only when the looks are equal, so a changed eraseCount()
// has been dealt with by then. The last line is reached only with at least one stroke, which keeps
// back() valid.
bool onlyGrew(const Shape& s, std::size_t strokes, std::size_t points) {
    const auto& all = s.strokes();
    if (all.size() < strokes) return false;
    if (strokes == 0 || all.size() > strokes) return true;
    return all.back().points.size() >= points;
}

// Positions (into `order`) of a longest increasing run, not necessarily contiguous.
std::vector<bool> longestIncreasing(const std::vector<std::size_t>& order) {
    // tails[n] is the smallest old position that ends an increasing run of n + 1 entries,
    // tailAt[n] is where it sits in order, and before links each entry to its predecessor. If A B
    // C is now drawn as C A B, order is {2, 0, 1}: 0 replaces 2 in tails, 1 extends it, and the
    // result keeps A and B, so only C is damaged.
    std::vector<std::size_t> tails, tailAt, before(order.size(), SIZE_MAX);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto it = std::lower_bound(tails.begin(), tails.end(), order[i]);
        const std::size_t len = static_cast<std::size_t>(it - tails.begin());
        if (it == tails.end()) {
            tails.push_back(order[i]);
            tailAt.push_back(i);
        } else {
            *it = order[i];
            tailAt[len] = i;
        }
        if (len > 0) before[i] = tailAt[len - 1];
    }
    std::vector<bool> kept(order.size(), false);
    // SIZE_MAX marks both an empty order and the start of the run, so the walk back ends in either
    // case.
    for (std::size_t i = tailAt.empty() ? SIZE_MAX : tailAt.back(); i != SIZE_MAX; i = before[i])
        kept[i] = true;
    return kept;
}

// Rounds outwards so that a partly touched pixel counts: x 10.3 with width 4.5 becomes columns 10
// to 15, the end excluded. Clamping comes before the cast because converting a double beyond int's
// range is undefined. A rectangle wholly off the output collapses to zero width or height, and
// mergeRects drops it.
PixelRect toPixels(const Rect& r, int width, int height) {
    if (r.empty()) return {};
    const int x0 = static_cast<int>(std::clamp(std::floor(r.x), 0.0, double(width)));
    const int y0 = static_cast<int>(std::clamp(std::floor(r.y), 0.0, double(height)));
    const int x1 = static_cast<int>(std::clamp(std::ceil(r.x + r.width), 0.0, double(width)));
    const int y1 = static_cast<int>(std::clamp(std::ceil(r.y + r.height), 0.0, double(height)));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, std::size_t most) {
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    // With a limit of 0 a single rectangle would reach the pair search below, where bj = 1 is out
    // of range.
    most = std::max<std::size_t>(most, 1);
    for (;;) {
        bool joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (rects[i].intersects(rects[j])) {
                    // The union may now overlap a rectangle already checked, so the search starts
                    // over. Each round removes one rectangle, so the loop ends.
                    rects[i] = rects[i].united(rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
        if (joined) continue;
        // Reached only when no two rectangles intersect, so the result is disjoint and its areas
        // can be summed without counting a pixel twice.
        if (rects.size() <= most) return rects;
        std::size_t bi = 0, bj = 1;
        std::int64_t least = INT64_MAX;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // Area the union covers beyond the pair: 10 x 10 boxes at x = 0 and x = 12 unite
                // to 22 x 10, which adds 220 - 200 = 20.
                const std::int64_t added =
                    rects[i].united(rects[j]).area() - rects[i].area() - rects[j].area();
                if (added < least) least = added, bi = i, bj = j;
            }
        rects[bi] = rects[bi].united(rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

void DamageTracker::forget() {
    known_ = false;
    items_.clear();
}

std::vector<PixelRect> DamageTracker::update(const Stage& stage, int width, int height) {
    const SoftwareRenderer::Viewport view =
        SoftwareRenderer::fit(stage.stageWidth(), stage.stageHeight(), width, height);
    // Covers what has no entry in the list but affects the whole output: sizes, the letterbox fit
    // and the background colour.
    Hash frame;
    for (double v : {double(width), double(height), stage.stageWidth(), stage.stageHeight(),
                     view.scale, view.offsetX, view.offsetY})
        frame.number(v);
    frame.bits(stage.background());

    std::vector<Entry> entries;
    const Matrix viewMatrix{view.scale, 0, 0, view.scale, view.offsetX, view.offsetY};
    Lister(view.scale, width, height, entries).visit(stage, viewMatrix, 1, true);

    std::vector<Rect> damage;
    auto touch = [&damage](const Item& item) {
        if (item.cover.empty())
            damage.push_back(item.extent);
        else
            damage.insert(damage.end(), item.cover.begin(), item.cover.end());
    };
    const bool whole = !known_ || frame.value() != frameLook_;
    if (!whole) {
        std::unordered_map<const void*, std::size_t> before;
        before.reserve(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i) before.emplace(items_[i].key, i);
        std::vector<bool> matched(items_.size(), false);
        std::vector<std::size_t> order, orderAt;  // old positions of the matched, in new order
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Item& now = entries[i].item;
            const auto found = before.find(now.key);
            if (found == before.end()) {
                touch(now);
                continue;
            }
            const Item& was = items_[found->second];
            matched[found->second] = true;
            order.push_back(found->second);
            orderAt.push_back(i);
            // A layer's raster is built anew for another object at the same address, even one that
            // looks alike, so a layer must also be the same live object.
            const bool same =
                was.look == now.look &&
                (now.kind != kLayer || was.object.lock().get() == now.object.lock().get());
            if (!same) {
                touch(was);
                touch(now);
            } else if (now.kind == kGrowingShape &&
                       (was.strokes != now.strokes || was.points != now.points)) {
                // The key was stored from a DisplayObject pointer, so it is cast back to that type
                // before going down to Shape. The object is alive because this walk has just
                // listed it.
                const auto& s =
                    *static_cast<const Shape*>(static_cast<const DisplayObject*>(now.key));
                if (onlyGrew(s, was.strokes, was.points)) {
                    damage.push_back(growth(s, entries[i].matrix, was.strokes, was.points));
                } else {
                    // Points that went away may lie outside the new extent, so the old one is
                    // damaged too.
                    damage.push_back(was.extent);
                    damage.push_back(now.extent);
                }
            }
        }
        for (std::size_t j = 0; j < items_.size(); ++j)
            if (!matched[j]) touch(items_[j]);
        // Entries drawn in another order than before: all but the longest run
        // that kept its order are drawn again where they are and where they were.
        const std::vector<bool> kept = longestIncreasing(order);
        for (std::size_t k = 0; k < order.size(); ++k)
            if (!kept[k]) {
                // An entry may be touched here and above; mergeRects joins the duplicates.
                touch(items_[order[k]]);
                touch(entries[orderAt[k]].item);
            }
    }

    // Stored before any return, also for a whole redraw or an output without pixels, so the next
    // call compares with this frame.
    items_.clear();
    items_.reserve(entries.size());
    for (auto& e : entries) items_.push_back(std::move(e.item));
    frameLook_ = frame.value();
    known_ = true;

    const std::vector<PixelRect> all{{0, 0, width, height}};
    if (width <= 0 || height <= 0) return {};
    if (whole || damage.size() > kMostRaw) return all;
    std::vector<PixelRect> rects;
    for (const Rect& r : damage) rects.push_back(toPixels(r, width, height));
    rects = mergeRects(std::move(rects), kMostMerged);
    std::int64_t area = 0;
    for (const auto& r : rects) area += r.area();
    // The double factor comes first, so the product cannot overflow int. For 1000 x 500 the limit
    // is 300000 pixels.
    if (area > kWholeShare * width * height) return all;
    return rects;
}

}  // namespace rt
