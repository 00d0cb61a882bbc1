#include "framework/Games/Print_JumpV3.h"

namespace tadpole {

void Print_JumpV3::InitGame(const std::string& btnName, int btnCount, int colorCount,
                            std::vector<int> key, rt::Clip* c, const std::string& prefix,
                            bool paintAtStart) {
    // Set first: the base's set-up ends with Restart, which depends on it.
    isColor = paintAtStart;
    Print_Jump::InitGame(btnName, btnCount, colorCount, std::move(key), c, prefix);
}

void Print_JumpV3::Restart() {
    crtColor = 0;
    // While painting is disabled no colour is chosen, so none is shown as chosen.
    if (isColor) Highlight();
    for (auto& btn : btns)
        if (btn) btn->gotoAndStop(1);
}

void Print_JumpV3::OnColourClick(int colour) {
    isColor = true;
    Print_Jump::OnColourClick(colour);
}

void Print_JumpV3::OnPaintClick(rt::Clip& btn) {
    if (isColor) Print_Jump::OnPaintClick(btn);
}

}  // namespace tadpole
