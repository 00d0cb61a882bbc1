/*
 * Draws the highlight, the sweep lines and the progress ring as three shapes in one layer on the
 * stage. Each drawing call first brings that layer back to the top. ring() and progress() remember
 * what they last drew and leave their shape alone when nothing has changed, whereas guides()
 * clears and redraws each time.
 */
#include "runtime/access/Overlay.h"

#include <algorithm>
#include <cmath>

#include "runtime/input/Stage.h"

namespace rt {

namespace {

// Dark outside, bright inside: one of the two shows on any art.
constexpr std::uint32_t kDark = 0x101010;
constexpr std::uint32_t kBright = 0xFFD400;
constexpr double kDarkWidth = 12, kBrightWidth = 5;
constexpr double kProgressRadius = 44;
constexpr int kProgressSteps = 40;  // the filling ring is drawn in steps of 1/40

void rectangle(Shape& s, const Rect& r) {
    s.moveTo(r.x, r.y);
    s.lineTo(r.x + r.width, r.y);
    s.lineTo(r.x + r.width, r.y + r.height);
    s.lineTo(r.x, r.y + r.height);
    s.lineTo(r.x, r.y);
}

// Approximates the arc by straight pieces, 64 to a full circle and at least one: a fraction of
// 0.25 gives 16 pieces ending at three o'clock.
void arc(Shape& s, Point c, double radius, double fraction) {
    const int n = std::max(1, static_cast<int>(std::ceil(64 * fraction)));
    for (int i = 0; i <= n; ++i) {
        // From twelve o'clock, clockwise.
        const double a = -M_PI / 2 + 2 * M_PI * fraction * i / n;
        const double x = c.x + radius * std::cos(a), y = c.y + radius * std::sin(a);
        if (i == 0)
            s.moveTo(x, y);
        else
            s.lineTo(x, y);
    }
}

}  // namespace

// The stage must already be owned by a shared_ptr, or shared_from_this() has nothing to give.
Overlay::Overlay(Stage& stage)
    : stage_(std::static_pointer_cast<Stage>(stage.shared_from_this())),
      layer_(std::make_shared<Container>()),
      ring_(std::make_shared<Shape>()),
      guides_(std::make_shared<Shape>()),
      progress_(std::make_shared<Shape>()) {
    layer_->setMouseEnabled(false);
    layer_->setMouseChildren(false);
    for (const auto& s : {guides_, ring_, progress_}) {
        s->setMouseEnabled(false);
        layer_->addChild(s);
    }
    stage.addChild(layer_);
}

Overlay::~Overlay() {
    if (auto stage = stage_.lock(); stage && layer_->parent() == stage.get())
        stage->removeChild(layer_);
}

void Overlay::keepOnTop() {
    auto stage = stage_.lock();
    if (!stage) return;
    // A layer that has been taken off the stage is added again rather than moved.
    if (layer_->parent() != stage.get())
        stage->addChild(layer_);
    else if (stage->childIndex(*layer_) != stage->numChildren() - 1)
        stage->setChildIndex(layer_, stage->numChildren() - 1);
}

bool Overlay::covered() const {
    auto stage = stage_.lock();
    return stage && layer_->parent() == stage.get() &&
           stage->childIndex(*layer_) != stage->numChildren() - 1;
}

void Overlay::ring(const Rect& box) {
    // Comes before the early return, so an unchanged box still gets its ring back above newer
    // content.
    keepOnTop();
    if (box == ringBox_) return;
    ringBox_ = box;
    ring_->clear();
    if (box.empty()) return;
    // Just outside the element, so that the ring never hides what it marks.
    const double m = kDarkWidth / 2 + 2;
    // With m at 8, a box at 100,100 of 50 by 50 gets a path at 92,92 of 66 by 66; the stroke takes
    // 6 on each side, leaving a gap of 2.
    Rect r{box.x - m, box.y - m, box.width + 2 * m, box.height + 2 * m};
    // Inside the stage, so that a box at its edge keeps its whole ring.
    if (auto stage = stage_.lock()) {
        const double h = kDarkWidth / 2;
        const double l = std::max(r.x, h), t = std::max(r.y, h);
        const double right = std::min(r.x + r.width, stage->stageWidth() - h);
        const double bottom = std::min(r.y + r.height, stage->stageHeight() - h);
        // A box wholly outside the stage would get a negative size here, so it keeps the unclamped
        // ring.
        if (right > l && bottom > t) r = {l, t, right - l, bottom - t};
    }
    ring_->lineStyle(kDarkWidth, kDark);
    rectangle(*ring_, r);
    ring_->lineStyle(kBrightWidth, kBright);
    rectangle(*ring_, r);
}

void Overlay::guides(const std::vector<Line>& lines, const std::vector<Point>& marks) {
    keepOnTop();
    guides_->clear();
    // Dark goes down for every line and mark before bright, so no dark stroke crosses a bright
    // one.
    for (auto [width, colour] :
         {std::pair{kDarkWidth * 0.8, kDark}, {kBrightWidth * 0.8, kBright}}) {
        guides_->lineStyle(width, colour);
        for (const auto& l : lines) {
            guides_->moveTo(l.from.x, l.from.y);
            guides_->lineTo(l.to.x, l.to.y);
        }
        for (const Point& p : marks) arc(*guides_, p, 10, 1);
    }
}

void Overlay::progress(std::optional<Point> centre, double fraction) {
    keepOnTop();
    std::optional<std::pair<Point, int>> now;
    if (centre)
        now = std::pair{*centre, static_cast<int>(
                                     std::lround(std::clamp(fraction, 0.0, 1.0) * kProgressSteps))};
    // Compared in whole steps: 0.50 and 0.51 both round to 20 of 40, so the second call draws
    // nothing.
    if (now == progressShown_) return;
    progressShown_ = now;
    progress_->clear();
    if (!now) return;
    // The whole ring faint, the part waited for bright over it.
    progress_->lineStyle(kDarkWidth, kDark, 0.6);
    arc(*progress_, now->first, kProgressRadius, 1);
    if (now->second > 0) {
        progress_->lineStyle(kBrightWidth + 2, kBright);
        arc(*progress_, now->first, kProgressRadius,
            static_cast<double>(now->second) / kProgressSteps);
    }
}

}  // namespace rt
