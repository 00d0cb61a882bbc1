#pragma once
#include <memory>
#include <string>

#include "Codes/explorations/ExplorationScreen.h"
#include "Codes/explorations/HotSpotRows.h"
#include "runtime/audio/Audio.h"

namespace tadpole {

// An exploration of hot spots: each click plays its sound and moves its
// target clips as its row says. Missing triggers, targets, labels or the
// embedded sound are named in one trace line each kind; the rest still works.
class HotSpotExploration : public ExplorationScreen {
  public:
    explicit HotSpotExploration(const HotSpotRow& row);

  protected:
    void InitGame() override;
    void Restart() override;

  private:
    void Click(const HotSpot& spot);
    void PlaySound(const HotSpotSound& sound);
    void Run(const HotSpotStep& step);
    // The element a target names now ("mc/b1": b1 inside mc), looked up at
    // each use: the screen's own timeline may place it again.
    rt::DisplayObjectPtr Target(const std::string& path) const;
    void CheckContent();

    const HotSpotRow& row;
    const ElementNeeds declared;  // the row's elements and sound, as the checker reads them
    std::string sondPath;         // "" when the movie carries no `sond`
    rt::SoundChannelPtr lastSond;
};

}  // namespace tadpole
