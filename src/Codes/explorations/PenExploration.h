#pragma once
#include "Codes/explorations/ExplorationScreen.h"
#include "framework/Games/PenColouring.h"

namespace tadpole {

// The exploration of lesson set 18: colouring with the pen, four pots `a1` …
// `a4` and eighteen regions `b1` … `b18`, nothing to judge. Its own timeline
// stays on frame 1; a restart silences every sound, then puts the pen home and
// the regions back.
class PenExploration : public ExplorationScreen {
  public:
    static constexpr int kSet = 18;  // the lesson set whose class this is
    static constexpr int kPots = 4;
    static constexpr int kRegions = 18;
    PenExploration();
    static PenColouring::Options options();

  protected:
    void InitGame() override;
    void Restart() override { colouring_.Restart(); }

  private:
    PenColouring colouring_;
};

}  // namespace tadpole
