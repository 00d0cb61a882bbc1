#pragma once
#include <string>
#include <vector>

#include "framework/Games/LinkBase.h"

namespace tadpole {

// Linking where one element may be joined to several others, behind a colour
// gate. Every line stays until the restart; `link` is the list of partner
// indices in the order linked (a pair joined twice is listed twice), `line`
// stays null. Key: one list per element; empty = not judged, first value -2 =
// no link, else at least one link and every partner in the list.
class Link_MultiV3 : public LinkBase {
  public:
    Link_MultiV3() = default;

    void Init(const std::string& btnName, std::vector<std::vector<int>> ansArray,
              rt::Clip* container, const rt::DisplayObjectPtr& colourPicker);
    bool Check() const;
    const std::vector<std::vector<int>>& AnsArray() const { return ansArray; }

  protected:
    // Unlike Link_Single, starting a line keeps the element's links and lines.
    void BeginAt(rt::DisplayObject&) override {}
    void Join(rt::DisplayObject& start, int s, rt::DisplayObject& btn, int e) override;
    void ClearRecord(rt::DisplayObject& btn) override;

  private:
    void CheckKey() const;

    std::vector<std::vector<int>> ansArray;
};

}  // namespace tadpole
