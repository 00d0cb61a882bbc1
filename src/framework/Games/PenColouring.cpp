#include "framework/Games/PenColouring.h"

#include "framework/CustomEvent.h"
#include "framework/FoundElements.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"

namespace tadpole {

namespace {

constexpr const char* kRightLabel = "dui";

void clickable(const rt::ClipPtr& clip, bool on) {
    if (!clip) return;
    clip->setMouseEnabled(on);
    clip->setMouseChildren(on);
}

}  // namespace

// The pointer comes back on its own when the screen goes: the application
// shows it again once whoever hid it is gone.
PenColouring::~PenColouring() = default;

namespace {

constexpr const char* kPen = "pen";
constexpr const char* kTray = "kuang";
constexpr const char* kMarker = "quan";
constexpr const char* kPictures[] = {"mc1", "mc2"};

ElementRun potRun(const PenColouring::Options& o) {
    return {.prefix = "a", .first = 1, .count = o.pots};
}
ElementRun regionRun(const PenColouring::Options& o) {
    return {.prefix = "b", .first = 1, .count = o.regions};
}

}  // namespace

ElementNeeds PenColouring::elements(const Options& o) {
    ElementNeeds needs;
    // Pot k sends the pen and the regions to frame k.
    needs.add(kPen, o.pots);
    needs.add(kTray);
    needs.add(potRun(o));
    needs.add(regionRun(o), o.pots, o.judged ? kRightLabel : "");
    if (o.marker) {
        needs.add(kMarker);
        for (const char* name : kPictures) needs.add(name);
    }
    return needs;
}

std::vector<std::string> PenColouring::Init(rt::Clip& on, const Options& o) {
    screen = &on;
    options = o;
    const FoundElements found(on, elements(o));
    pen = found.clip(kPen);
    kuang = found.clip(kTray);
    pots = found.clips(potRun(o));
    regions = found.clips(regionRun(o));
    if (o.marker) {
        quan = found.clip(kMarker);
        mc1 = found.clip(kPictures[0]);
        mc2 = found.clip(kPictures[1]);
        if (quan) quanHome = {quan->x(), quan->y()};
    }
    if (pen) penHome = {pen->x(), pen->y()};
    clicks.add(pen, rt::events::Click, [this](rt::Event&) { PickUp(); });
    clicks.add(kuang, rt::events::Click, [this](rt::Event&) { PutDown(); });
    for (std::size_t k = 0; k < pots.size(); ++k)
        clicks.add(pots[k], rt::events::Click,
                   [this, colour = static_cast<int>(k) + 1](rt::Event&) { Choose(colour); });
    for (const auto& region : regions)
        clicks.add(region, rt::events::Click,
                   [this, r = region.get()](rt::Event&) { ColourIn(*r); });
    return found.missing();
}

void PenColouring::PickUp() {
    if (held || !pen) return;
    held = true;
    // Clicks go to the pot or region under the pen, never to the pen itself.
    clickable(pen, false);
    AnnouncePointer(false);
    following.add(screen->shared_from_this(), rt::events::EnterFrame,
                  [this](rt::Event&) { Follow(); });
    Follow();
}

void PenColouring::Follow() {
    const rt::Stage* stage = screen->stage();
    if (!stage || !pen || !pen->parent()) return;
    const rt::Point at = pen->parent()->globalToLocal(stage->pointer());
    pen->setPosition(at.x, at.y);
}

void PenColouring::PutDown() { LetGo(); }

void PenColouring::LetGo() {
    following.clear();
    if (pen) {
        pen->setPosition(penHome.x, penHome.y);
        clickable(pen, true);
    }
    if (held) AnnouncePointer(true);
    held = false;
}

void PenColouring::Choose(int colour) {
    if (!held) return;
    chosen = colour;
    pen->gotoAndStop(colour);
}

void PenColouring::ColourIn(rt::Clip& region) {
    // Before any pot was chosen the region keeps its first frame.
    if (!held) return;
    region.gotoAndStop(chosen > 0 ? chosen : 1);
}

void PenColouring::Restart() {
    if (options.restartSilences) rt::runtime().sound.stopAll();
    LetGo();
    if (pen) pen->gotoAndStop(1);
    for (const auto& region : regions)
        if (region) region->gotoAndStop(1);
    if (options.marker) {
        if (mc1) mc1->gotoAndStop(1);
        if (mc2) mc2->gotoAndStop(1);
        if (quan) {
            quan->setPosition(quanHome.x, quanHome.y);
            quan->setVisible(true);
        }
    }
    // The pen looks as it did at the start, so it must not paint until a pot loads it.
    chosen = 0;
}

std::optional<bool> PenColouring::Check() const {
    if (!options.judged) return std::nullopt;
    for (const auto& region : regions)
        if (!region || region->currentLabel() != kRightLabel) return false;
    return true;
}

void PenColouring::AnnouncePointer(bool show) {
    if (!screen) return;
    rt::Event e(show ? CustomEvent::ShowMouse : CustomEvent::HideMouse, true);
    screen->dispatchEvent(e);
}

}  // namespace tadpole
