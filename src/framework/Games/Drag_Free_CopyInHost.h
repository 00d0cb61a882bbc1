#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"
#include "framework/Games/DragHold.h"
#include "framework/Games/Listeners.h"
#include "runtime/display/TextField.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// A sticker book: pressing a source in `panelHost` makes a new copy of its
// picture in the scene layer `host`, hanging on the pointer until released.
// Copies can be dragged again later and turned with `btnRotate`. Each source
// yields at most its limit of copies and hides when it has. Nothing is judged.
//
// Sources carry `pos`, `scaleValue`, `oriScaleX` and `oriScaleY`.
class Drag_Free_CopyInHost {
  public:
    Drag_Free_CopyInHost();

    // scales: copy scale for labelled sources and for the others (empty: 1, 1);
    // perRotateValue: degrees per click on btnRotate; txts: labels for the
    // first sources (empty: none); isSetTop: a pressed copy rises to the top.
    void InitGame(int btnCount, const std::string& btnName, std::vector<int> limits,
                  rt::Clip* container, std::vector<double> scales = {}, double perRotateValue = -1,
                  std::vector<std::string> txts = {}, bool isSetTop = false);
    void Restart();
    // What InitGame looks up: the scene layer `host`, the panel `panelHost`
    // with the sources in it ("panelHost/btn0"), each source's text `txt`
    // (needed by the first `labelled` sources, optional for the rest) and the
    // optional `btnRotate`.
    static ElementNeeds elements(int btnCount, const std::string& btnName, std::size_t labelled);

    rt::ClipPtr CrtBtn() const { return crtBtn.lock(); }
    const std::vector<rt::ClipPtr>& Btns() const { return btns; }
    const std::vector<rt::ClipPtr>& AddedBtns() const { return addedBtns; }
    const std::vector<int>& Counts() const { return counts; }
    const std::vector<int>& Limits() const { return limits; }
    // The copy following the pointer right now, or null.
    rt::ClipPtr Dragged() const { return std::dynamic_pointer_cast<rt::Clip>(hold.held()); }

  private:
    void OnSourcePress(rt::Clip& source);
    void OnCopyRelease(const rt::ClipPtr& copy);
    void OnRotate();

    std::string btnName;
    std::vector<rt::ClipPtr> btns;
    std::vector<std::shared_ptr<rt::TextField>> texts;  // each source's txt, or null
    std::vector<int> limits, counts;
    std::vector<double> scales{1, 1};
    double perRotateValue = -1;
    std::vector<std::string> txts;
    bool isSetTop = false;
    std::weak_ptr<rt::Clip> crtBtn;
    std::vector<rt::ClipPtr> addedBtns;
    rt::Clip* container = nullptr;
    rt::ContainerPtr host;

    DragHold hold;            // the copies, dropped with them by Restart
    Listeners listeners;      // sources and the rotate button
    Listeners copyListeners;  // the copies' releases, dropped with them too
};

}  // namespace tadpole
