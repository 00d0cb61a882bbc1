#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Games/Drag_Free_CopyInHost.h"
#include "framework/Games/Listeners.h"
#include "framework/Games/ReleaseWatch.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// The sticker book of the creation screens: Drag_Free_CopyInHost, plus
// `btnMenu` opening and closing the panel (`panelHost` with its frame `menu`)
// and the panel scrolling vertically when its background `bg` is dragged, as
// far as its height exceeds the visible height, `mcCover`'s.
class Drag_Free_Copy_Tanmi3 {
  public:
    Drag_Free_Copy_Tanmi3() = default;
    ~Drag_Free_Copy_Tanmi3();
    Drag_Free_Copy_Tanmi3(const Drag_Free_Copy_Tanmi3&) = delete;
    Drag_Free_Copy_Tanmi3& operator=(const Drag_Free_Copy_Tanmi3&) = delete;

    // The arguments go on unchanged to the sticker copying.
    void InitGame(int btnCount, const std::string& btnName, std::vector<int> limits,
                  rt::Clip* container, std::vector<double> scales = {}, double perRotateValue = -1,
                  std::vector<std::string> txts = {}, bool isSetTop = false);
    // What InitGame looks up: the sticker copying's elements, the optional
    // `btnMenu`, `menu`, `mcCover` and the panel's background "panelHost/bg".
    static ElementNeeds elements(int btnCount, const std::string& btnName, std::size_t labelled);
    // Removes every copy, resets the sources and closes the panel.
    void Restart();

    // The copying itself (null before InitGame).
    Drag_Free_CopyInHost* Copier() const { return copier.get(); }
    bool Scrolling() const { return release.armed(); }

  private:
    void OnMenu();
    void StartScroll();
    void StopScroll();
    bool OnBackground(const rt::Event& e) const;

    std::unique_ptr<Drag_Free_CopyInHost> copier;
    rt::ClipPtr panelHost;
    rt::DisplayObjectPtr bg, menu, mcCover;
    ReleaseWatch release;
    Listeners listeners;
};

}  // namespace tadpole
