/*
 * Compares the number of pictures in each region with the key and stops at the first mismatch.
 * InitGame stores the key, sets up the pieces and sends them home; Check works from current
 * positions alone.
 */
#include "framework/Games/Drag_Free_NoCopy_CountArea.h"

#include <algorithm>

namespace tadpole {

void Drag_Free_NoCopy_CountArea::InitGame(const std::string& btnName, const std::string& name,
                                          int btnCount, int areaCount, std::vector<int> key,
                                          rt::Clip* screen, bool raiseOnPress) {
    areaName = name;
    ans = std::move(key);
    Setup(btnName, static_cast<std::size_t>(std::max(btnCount, 0)), areaName,
          static_cast<std::size_t>(std::max(areaCount, 0)), screen, raiseOnPress);
    KeyFits(ans.size());
    Restart();
}

bool Drag_Free_NoCopy_CountArea::Check() const {
    // The loop reads ans by region number, so the key's length is tested first.
    if (!KeyFits(ans.size(), false)) return false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i]) return false;
        const rt::Rect box = areas[i]->stageBounds();
        const auto inside = std::count_if(btns.begin(), btns.end(), [&](const auto& picture) {
            return picture && box.contains(OriginOnStage(*picture));
        });
        // With key {2, 0}, one picture in region 1 fails the check even if region 0 holds two.
        if (inside != ans[i]) return false;
    }
    return true;
}

}  // namespace tadpole
