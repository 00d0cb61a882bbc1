#include "framework/Games/Drag_Free_Copy_Tanmi3.h"

#include <cmath>

#include "framework/FoundElements.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"

namespace tadpole {

namespace {

// Drawn height as the element's parent sees it.
double heightOf(const rt::DisplayObject& e) {
    return e.parent() ? e.boundsIn(*e.parent()).height : e.stageBounds().height;
}

}  // namespace

Drag_Free_Copy_Tanmi3::~Drag_Free_Copy_Tanmi3() { StopScroll(); }

namespace {

const char* const kPanel = "panelHost";
const char* const kBackground = "panelHost/bg";

// What the panel adds to the copying's elements.
ElementNeeds panelElements() {
    ElementNeeds needs;
    needs.add(kPanel);
    needs.add(kBackground, ElementKind::Any);
    needs.add("menu", ElementKind::Any);
    needs.add("mcCover", ElementKind::Any);
    needs.addOptional("btnMenu", ElementKind::Any);
    return needs;
}

}  // namespace

ElementNeeds Drag_Free_Copy_Tanmi3::elements(int btnCount, const std::string& btnName,
                                             std::size_t labelled) {
    ElementNeeds needs = Drag_Free_CopyInHost::elements(btnCount, btnName, labelled);
    needs.add(panelElements());
    return needs;
}

void Drag_Free_Copy_Tanmi3::InitGame(int btnCount, const std::string& btnName,
                                     std::vector<int> limits, rt::Clip* container,
                                     std::vector<double> scales, double perRotateValue,
                                     std::vector<std::string> txts, bool isSetTop) {
    copier = std::make_unique<Drag_Free_CopyInHost>();
    copier->InitGame(btnCount, btnName, std::move(limits), container, std::move(scales),
                     perRotateValue, std::move(txts), isSetTop);
    if (!container) return;
    // The copier named what it looks up; the panel's own elements are named here.
    const FoundElements found(*container, panelElements());
    found.report(*container);
    panelHost = found.clip(kPanel);
    menu = found.element("menu");
    mcCover = found.element("mcCover");
    if (auto button = found.element("btnMenu"))
        listeners.add(button, rt::events::Click, [this](rt::Event&) { OnMenu(); });
    if (panelHost) {
        bg = found.element(kBackground);
        listeners.add(panelHost, rt::events::Press, [this](rt::Event& e) {
            if (OnBackground(e)) StartScroll();
        });
        // Art that is not a clip never hears the pointer leave: the panel stands in.
        const bool bgHearsOut = dynamic_cast<rt::Container*>(bg.get()) != nullptr;
        listeners.add(bgHearsOut ? bg : panelHost, rt::events::Out,
                      [this](rt::Event&) { StopScroll(); });
    }
    Restart();
}

bool Drag_Free_Copy_Tanmi3::OnBackground(const rt::Event& e) const {
    if (!bg || !e.target()) return false;
    if (auto* art = dynamic_cast<rt::Container*>(bg.get())) return art->contains(*e.target());
    return e.target() == panelHost.get() && bg->hitTestPoint(e.stageX, e.stageY, true);
}

void Drag_Free_Copy_Tanmi3::OnMenu() {
    const rt::DisplayObject* shown = menu ? menu.get() : panelHost.get();
    if (!shown) return;
    const bool open = !shown->visible();
    if (menu) menu->setVisible(open);
    if (panelHost) panelHost->setVisible(open);
}

void Drag_Free_Copy_Tanmi3::StartScroll() {
    auto stage = rt::runtime().stage;
    if (!stage || !panelHost || !mcCover) return;
    const double overflow = heightOf(*panelHost) - heightOf(*mcCover);
    // A panel that fits the visible height has nothing to scroll: it stays put.
    if (!(overflow > 0)) return;
    // x stays exactly where it is; y runs from the panel's bottom at the
    // cover's bottom to its top at 0.
    stage->startDrag(panelHost, false, rt::Rect{panelHost->x(), -overflow, 0, overflow});
    release.arm([this] { StopScroll(); });
}

void Drag_Free_Copy_Tanmi3::StopScroll() {
    release.disarm();
    auto stage = rt::runtime().stage;
    if (stage && panelHost && stage->dragged() == panelHost) stage->stopDrag();
}

void Drag_Free_Copy_Tanmi3::Restart() {
    StopScroll();
    if (copier) copier->Restart();
    if (menu) menu->setVisible(false);
    if (panelHost) panelHost->setVisible(false);
}

}  // namespace tadpole
