#pragma once
#include "framework/Games/Print_Jump.h"

namespace tadpole {

// Print_Jump that can start with painting disabled until a colour is chosen;
// once chosen, painting stays enabled for good, across restarts too.
class Print_JumpV3 : public Print_Jump {
  public:
    void InitGame(const std::string& btnName, int btnCount, int colorCount, std::vector<int> ans,
                  rt::Clip* container, const std::string& colorName = "color",
                  bool paintAtStart = true);
    void Restart() override;
    bool IsColor() const { return isColor; }

  protected:
    void OnColourClick(int colour) override;
    void OnPaintClick(rt::Clip& btn) override;

  private:
    bool isColor = true;
};

}  // namespace tadpole
