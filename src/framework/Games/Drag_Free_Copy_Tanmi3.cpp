#include "framework/Games/Drag_Free_Copy_Tanmi3.h"

#include <cmath>

#include "framework/Elements.h"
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

void Drag_Free_Copy_Tanmi3::InitGame(int btnCount, const std::string& btnName,
                                     std::vector<int> limits, rt::Clip* container,
                                     std::vector<double> scales, double perRotateValue,
                                     std::vector<std::string> txts, bool isSetTop) {
    copier = std::make_unique<Drag_Free_CopyInHost>();
    copier->InitGame(btnCount, btnName, std::move(limits), container, std::move(scales),
                     perRotateValue, std::move(txts), isSetTop);
    if (!container) return;
    panelHost = container->childAs<rt::Clip>("panelHost");  // the copier traced it if missing
    menu = findElement(*container, "menu");
    mcCover = findElement(*container, "mcCover");
    if (auto button = container->childByName("btnMenu"))
        listeners.add(button, rt::events::Click, [this](rt::Event&) { OnMenu(); });
    if (panelHost) {
        bg = findElement(*panelHost, "bg");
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
