#pragma once
#include <functional>
#include <vector>

namespace rt {

class Clip;

// The clips of one runtime that may be playing a timeline of several frames,
// so that a frame tick can tell without walking the display whether any clip
// would move. A clip joins whenever it may start playing and is dropped once
// found stopped; it takes itself out when destroyed.
class PlayingClips {
  public:
    PlayingClips() = default;
    PlayingClips(const PlayingClips&) = delete;
    PlayingClips& operator=(const PlayingClips&) = delete;

    // Whether a listed clip that plays on to another frame passes `counts`.
    bool any(const std::function<bool(const Clip&)>& counts);

  private:
    friend class Clip;
    void add(Clip* clip);
    void remove(Clip* clip);

    std::vector<Clip*> clips_;
};

}  // namespace rt
