#pragma once
#include <string>

#include "framework/Games/ToggleSelection.h"

namespace tadpole {

// Toggle selection judged only by how many pictures are marked. Two of them
// can share a prefix and split its pictures by start index.
class Click_Switch_CountV2 : public ToggleSelection {
  public:
    void Init(const std::string& btnName, int btnDefaultFrame, int btnJumpFrame, int startIndex,
              int btnCount, int ansCount, rt::Clip* container,
              const rt::DisplayObjectPtr& colourPicker);
    // A negative expected count means the one given at Init.
    bool Check(int expectedCount = -1) const;

    const std::string& BtnName() const { return btnName; }
    int StartIndex() const { return startIndex; }
    int BtnCount() const { return btnCount; }
    int AnsCount() const { return ansCount; }

  private:
    std::string btnName;
    int startIndex = 0;
    int btnCount = 0;
    int ansCount = 0;
};

}  // namespace tadpole
