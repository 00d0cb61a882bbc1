#pragma once
#include "runtime/timeline/Clip.h"

namespace tadpole {

// A clip content places on a movie's main timeline: when its 82nd frame shows
// it stops and removes itself from its parent (the movie's root).
class wrong : public rt::Clip {
  protected:
    void constructed() override;
};

}  // namespace tadpole
