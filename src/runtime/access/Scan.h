#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/access/Targets.h"

namespace rt {

// Where the highlight stands among a screen's targets. Up to kMostAtOnce
// targets are stepped through one by one; with more (and grouping allowed)
// the rows are stepped through first, and selecting a row steps through its
// targets, back to the rows after its last one.
class Scan {
  public:
    static constexpr std::size_t kMostAtOnce = 12;

    // New targets in reading order. The highlight stays on the object it was
    // on while that is still a target, and goes to the first step otherwise.
    void setTargets(std::vector<Target> targets, bool grouped);
    const std::vector<Target>& targets() const { return targets_; }

    void restart();
    // Onto the target standing for `object` (inside its row); false when none does.
    bool standOnObject(const DisplayObject& object);
    void next();
    void previous();
    // To the target of the row below (above) nearest across; not in groups.
    void down();
    void up();
    // Enters the row highlighted (null), or gives the target highlighted.
    const Target* select();

    // The target highlighted; null on a row or when there is none.
    const Target* current() const;
    // The target a select acts on now: the one highlighted, or the only one
    // of the row highlighted; null when a select enters a row.
    const Target* selectable() const;
    // The target highlighted, or the first of the row highlighted.
    const Target* standing() const;
    // What the ring goes round: the target's box or the row's; empty when none.
    Rect box() const;
    // Whether the highlight is on targets()[index] or on a row holding it.
    bool covers(std::size_t index) const;
    // Steps in one round of the highlight from the first step back to it.
    std::size_t roundLength() const;

  private:
    void toRow(int step);
    bool flat() const { return groups_.size() <= 1; }
    const std::vector<std::size_t>& group(std::size_t g) const { return groups_[g]; }
    std::optional<std::size_t> indexOf(const Target& t) const;
    // Into the row holding targets_[index], or onto it when the rows are stepped.
    void standOn(std::size_t index, bool inside);

    std::vector<Target> targets_;
    std::vector<std::vector<std::size_t>> groups_;
    std::optional<std::size_t> group_;  // inside this group; none: stepping through groups
    std::size_t at_ = 0;
};

}  // namespace rt
