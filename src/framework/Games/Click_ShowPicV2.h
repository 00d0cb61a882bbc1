#pragma once
#include <string>

#include "framework/Games/ColourGate.h"
#include "framework/Games/RevealInOrder.h"

namespace tadpole {

// Join the dots: once the colour picker has been clicked, the first dot starts
// the line and each next dot clicked in turn shows the segment leading to it.
class Click_ShowPicV2 : public RevealInOrder {
  public:
    void Init(const std::string& btnName, const std::string& lineName, int btnCount, int lineCount,
              int btnStartIndex, int lineStartIndex, rt::Clip* container,
              const rt::DisplayObjectPtr& colourPicker);
    // Back to the first dot; the colour gate stays open once opened.
    void Restart();
    // Every segment shows.
    bool Check() const;

    bool ColorSelected() const { return gate.IsOpen(); }

  private:
    void OnNextClicked(rt::DisplayObject& dot) override;

    ColourGate gate;
};

}  // namespace tadpole
