#pragma once
#include <optional>
#include <vector>

#include "framework/Games/ColorFill.h"

namespace tadpole {

// Colour fill with its own judgement; `ans` is -2 while uncoloured. Key:
// k >= 0 = colour k, -1 = any colour, -2 = must stay uncoloured. A key given
// to Check serves that check only.
class Print_Color2 : public ColorFill {
  public:
    Print_Color2() : ColorFill("Print_Color2", -2, -2) {}
    bool Check(const std::optional<std::vector<int>>& key = std::nullopt) const;

  protected:
    bool EntryHolds(int entry, int painted) const override;
    std::string EntryProblem(int entry) const override;
};

}  // namespace tadpole
