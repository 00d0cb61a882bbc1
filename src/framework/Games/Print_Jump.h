#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ElementNeeds.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// Frame-stepping paint: a paint element painted with colour k shows frame k + 2;
// a palette element shows frame 2 while its colour is current. An element
// missing from the content stays null in its list and fails its key entry.
class Print_Jump {
  public:
    Print_Jump() = default;
    virtual ~Print_Jump();
    Print_Jump(const Print_Jump&) = delete;
    Print_Jump& operator=(const Print_Jump&) = delete;

    void InitGame(const std::string& btnName, int btnCount, int colorCount, std::vector<int> ans,
                  rt::Clip* container, const std::string& colorName = "color");
    // The paint elements, one frame per colour after the unpainted one, and
    // the palette elements, frame 2 while chosen.
    static ElementNeeds elements(const std::string& btnName, int btnCount, int colorCount,
                                 const std::string& colorName = "color");
    virtual void Restart();
    bool Check();
    bool Check(std::vector<int> newAns);
    bool CheckV2() const;
    const std::vector<rt::ClipPtr>& Btns() const { return btns; }
    int CrtColor() const { return crtColor; }

  protected:
    virtual void OnColourClick(int colour);
    virtual void OnPaintClick(rt::Clip& btn);
    void Highlight();

    std::vector<rt::ClipPtr> btns;
    std::vector<rt::ClipPtr> btnColors;
    int crtColor = 0;
    std::vector<int> ans;
    rt::Clip* container = nullptr;
    std::string colorName;

  private:
    void OnPaletteClick(const rt::Clip& palette);
    template <class Fn>
    bool Judge(Fn entryHolds) const;

    std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, rt::ListenerToken>> listeners;
};

}  // namespace tadpole
