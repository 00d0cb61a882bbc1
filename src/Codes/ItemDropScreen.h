#pragma once
#include <string>
#include <vector>

#include "Codes/ItemDrag.h"
#include "Codes/PracticeScreen.h"

namespace tadpole {

// A practice screen whose items `a1` … are dragged onto targets `b1` … ; what
// a drop does and how the result is judged is the subclass's.
class ItemDropScreen : public PracticeScreen {
  public:
    explicit ItemDropScreen(PracticeBinding binding) : PracticeScreen(std::move(binding)) {}

  protected:
    // Finds the items and targets; false (with one trace line naming what is
    // missing) when some are not there.
    bool InitDrop(int items, int targets, const std::string& task);
    // Stops the sounds and puts every item back where it started.
    void Restart() override;
    virtual void Dropped(std::size_t item) = 0;

    const std::vector<rt::ClipPtr>& Items() const { return drag_.Items(); }
    const std::vector<rt::ClipPtr>& Targets() const { return targets_; }

  private:
    ItemDrag drag_;
    std::vector<rt::ClipPtr> targets_;
};

}  // namespace tadpole
