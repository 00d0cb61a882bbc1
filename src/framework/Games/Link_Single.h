#pragma once
#include <string>
#include <vector>

#include "framework/Games/LinkBase.h"

namespace tadpole {

// Pair linking: click one element, then another (or press on one and let go
// over the other), and a red line joins them. Each element carries `index`,
// `link` (partner index or null) and `line` (the joining line or null). An
// element counts as paired only while its partner's record points back, so a
// pair broken from the partner's side (its line moved on, no longer shown)
// does not count. An element missing from the content stays null in the list
// and fails its key entry unless that entry is negative.
class Link_Single : public LinkBase {
  public:
    Link_Single() = default;

    void Init(const std::string& btnName, std::vector<int> ansArray, rt::Clip* container);
    virtual bool Check() const;
    const std::vector<int>& AnsArray() const { return ansArray; }
    // The partner element i is paired with, or -1.
    int PartnerOf(std::size_t i) const;

  protected:
    void BeginAt(rt::DisplayObject& btn) override;
    void Join(rt::DisplayObject& start, int s, rt::DisplayObject& btn, int e) override;
    void ClearRecord(rt::DisplayObject& btn) override;
    // Names the first key entry that no element can satisfy.
    virtual void CheckKey() const;

    std::vector<int> ansArray;
};

}  // namespace tadpole
