#pragma once
#include <string>
#include <vector>

#include "framework/Games/Link_Single.h"

namespace tadpole {

// Link_Single behind a colour gate (nothing links until the colour picker was
// clicked once; a restart keeps it open), with a key that can also demand that
// an element stays unpaired: j >= 0 paired with j, -1 not judged, -2 unpaired.
class Link_Single4 : public Link_Single {
  public:
    void Init(const std::string& btnName, std::vector<int> ansArray, rt::Clip* container,
              const rt::DisplayObjectPtr& colourPicker);
    bool Check() const override;

  protected:
    void CheckKey() const override;
};

}  // namespace tadpole
