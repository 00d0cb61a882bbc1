#pragma once
#include <string>
#include <vector>

#include "runtime/display/Container.h"

namespace tadpole {

// A run of numbered elements: prefix + first ... prefix + (first + count - 1).
struct ElementRun {
    std::string prefix;
    int first = 0;
    int count = 0;
    std::string name(int i) const { return prefix + std::to_string(first + i); }
};

// An element a screen finds by name, with how many frames its content must
// carry for the screen to show every state (a paint region one per colour),
// the frame label it judges by, if any ("" for none), and whether pieces are
// dropped onto it (a slot, region, box or target: its drawn box catches them,
// so it must draw something).
struct ElementNeed {
    std::string name;
    int frames = 1;
    std::string label = {};
    bool catchesDrops = false;
    bool operator==(const ElementNeed&) const = default;
};

// The elements one screen needs, each named once: a name asked for twice (a
// picker shared by two mechanics) keeps the larger frame count and a label.
class ElementNeeds {
  public:
    void add(const std::string& name, int frames = 1, const std::string& label = "");
    void add(const ElementRun& run, int frames = 1, const std::string& label = "");
    void add(const ElementNeeds& other);
    // Places pieces are dropped on, one frame each.
    void addDropPlaces(const ElementRun& run);
    const std::vector<ElementNeed>& list() const { return needs_; }
    // The needed names that `screen` has no clip for, joined by ", ".
    std::string missingFrom(const rt::Container& screen) const;

  private:
    void merge(const ElementNeed& need);

    std::vector<ElementNeed> needs_;
};

}  // namespace tadpole
