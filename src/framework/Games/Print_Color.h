#pragma once
#include "framework/Games/ColorFill.h"

namespace tadpole {

// Colour fill judged mostly by the screen, which reads each region's `ans`
// (-1 while uncoloured). Key: k >= 0 = colour k, any negative = not judged.
class Print_Color : public ColorFill {
  public:
    Print_Color() : ColorFill("Print_Color", -1, -1) {}
    bool Check() const { return Judge(Ans()); }

  protected:
    bool EntryHolds(int entry, int painted) const override { return entry < 0 || painted == entry; }
};

}  // namespace tadpole
