#pragma once
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"
#include "framework/Games/ColourGate.h"
#include "framework/Games/Listeners.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// What Click_SwitchV2 and Click_Switch_CountV2 share: once the colour picker has
// been clicked, each click on a picture switches it between its unmarked
// (default) and marked (jump) frame. The two differ only in how they judge.
class ToggleSelection {
  public:
    ToggleSelection() = default;
    ToggleSelection(const ToggleSelection&) = delete;
    ToggleSelection& operator=(const ToggleSelection&) = delete;

    // The pictures btnName + first ..., each with both its frames.
    static ElementNeeds elements(const std::string& btnName, int first, int count, int defaultFrame,
                                 int jumpFrame);

    // Every picture to the default frame; the gate stays as it is.
    void Restart();
    // Opens or closes the gate; a screen with two pickers closes the other's.
    void setSelectedColor(bool open = false) { gate.Set(open); }

    const std::vector<rt::ClipPtr>& Btns() const { return btns; }
    int BtnDefaultFrame() const { return btnDefaultFrame; }
    int BtnJumpFrame() const { return btnJumpFrame; }
    bool SelectedColor() const { return gate.IsOpen(); }

  protected:
    ~ToggleSelection() = default;
    // Pictures btnName + first ... btnName + (first + count - 1); a missing one
    // stays null in btns.
    void InitPictures(const std::string& btnName, int first, int count, int defaultFrame,
                      int jumpFrame, rt::Clip* container, const rt::DisplayObjectPtr& colourPicker);
    int MarkedCount() const;

    std::vector<rt::ClipPtr> btns;
    int btnDefaultFrame = 1;
    int btnJumpFrame = 2;
    rt::Clip* container = nullptr;

  private:
    void OnPictureClick(rt::Clip& btn);

    ColourGate gate;
    Listeners listeners;
};

}  // namespace tadpole
