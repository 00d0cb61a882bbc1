#pragma once
#include <string>
#include <vector>

#include "framework/Games/ToggleSelection.h"

namespace tadpole {

// Toggle selection judged picture by picture: key entry i is the frame picture
// i must show. A key shorter than the pictures leaves the rest unjudged.
class Click_SwitchV2 : public ToggleSelection {
  public:
    void Init(int btnDefaultFrame, int btnJumpFrame, std::vector<int> ans, int btnCount,
              rt::Clip* container, const rt::DisplayObjectPtr& colourPicker,
              const std::string& btnName = "btn");
    bool Check() const;
    // Judges by this key for this check only; the stored key stays.
    bool Check(const std::vector<int>& key) const;

    const std::vector<int>& Ans() const { return ans; }

  private:
    bool Judge(const std::vector<int>& key) const;
    // One trace line for the first thing wrong with a key; true when it is sound.
    bool KeyIsSound(const std::vector<int>& key) const;

    std::vector<int> ans;
};

}  // namespace tadpole
