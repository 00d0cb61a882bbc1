#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"
#include "framework/Games/DragHold.h"
#include "framework/Games/Listeners.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// Drag pictures into drawn regions: key entry i is the region picture i must
// lie in, or -2 for none. Pictures are judged by their origin against each
// region's drawn shape, so a transparent corner of a region counts as outside.
// Each picture carries its start position as `pos`.
class Drag_ClassifyV3 {
  public:
    Drag_ClassifyV3();

    static constexpr int noRegion = -2;

    // scale is accepted for the screens that pass one and not used. A screen
    // element `btnRotate` turns the picture last released by perRotateValue
    // degrees per click.
    void InitGame(const std::string& btnName, const std::string& areaName, int areaCount,
                  std::vector<int> ans, rt::Clip* container, bool isAutoPos = false,
                  std::optional<rt::Point> scale = std::nullopt, double perRotateValue = -1);
    // What InitGame looks up: pictures, regions and the optional btnRotate.
    static ElementNeeds elements(const std::string& btnName, int btnCount,
                                 const std::string& areaName, int areaCount);
    // Ends a drag in progress; every picture back to its start at scale 1, unturned.
    void Restart();
    bool Check() const;
    // Judges by this key for this check only; the stored key stays.
    bool Check(const std::vector<int>& key) const;

    const std::vector<rt::DisplayObjectPtr>& Btns() const { return btns; }
    const std::vector<rt::DisplayObjectPtr>& Areas() const { return areas; }
    const std::vector<int>& Ans() const { return ans; }
    bool IsAutoPos() const { return isAutoPos; }
    double PerRotateValue() const { return perRotateValue; }
    rt::DisplayObjectPtr CrtBtn() const { return crtBtn.lock(); }
    rt::Clip* Container() const { return container; }

  private:
    void OnDrop(const rt::DisplayObjectPtr& btn);
    void OnRotate();
    void SnapToRegion(rt::DisplayObject& btn) const;
    bool Judge(const std::vector<int>& key) const;
    // One trace line for the first thing wrong with a key; true when it is sound.
    bool KeyIsSound(const std::vector<int>& key) const;

    std::vector<rt::DisplayObjectPtr> btns;
    std::vector<rt::DisplayObjectPtr> areas;
    std::vector<int> ans;
    bool isAutoPos = false;
    double perRotateValue = -1;
    std::weak_ptr<rt::DisplayObject> crtBtn;
    rt::Clip* container = nullptr;

    DragHold hold;        // the pictures, raised to the top when pressed
    Listeners listeners;  // the rotate button
};

}  // namespace tadpole
