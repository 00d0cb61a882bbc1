#pragma once
#include <string>
#include <vector>

#include "Codes/practice/ItemDrag.h"
#include "Codes/practice/PracticeScreen.h"

namespace tadpole {

// A practice screen whose items `a1` … are dragged onto targets `b1` … ; what
// a drop does and how the result is judged is the subclass's.
class ItemDropScreen : public PracticeScreen {
  public:
    struct Counts {
        int items = 0;
        int targets = 0;
        bool targetsCatchByBox = true;  // false: only a target's position point counts
    };
    // The items and targets a screen of these counts looks up.
    static ElementNeeds elements(Counts counts);

    ItemDropScreen(PracticeBinding binding, Counts counts)
        : PracticeScreen(std::move(binding)), counts_(counts) {}

  protected:
    // Finds the items and targets; one trace line names those missing.
    void InitDrop(const std::string& task);
    // Stops the sounds and puts every item back where it started.
    void Restart() override;
    virtual void Dropped(std::size_t item) = 0;

    const std::vector<rt::ClipPtr>& Items() const { return drag_.Items(); }
    const std::vector<rt::ClipPtr>& Targets() const { return targets_; }

  private:
    Counts counts_;
    ItemDrag drag_;
    std::vector<rt::ClipPtr> targets_;
};

}  // namespace tadpole
