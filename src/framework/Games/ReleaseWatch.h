#pragma once
#include <functional>
#include <memory>

#include "runtime/display/DisplayObject.h"

namespace tadpole {

// While a piece is held, the next pointer release anywhere ends the hold. The
// stage hears every release, so a finger lifted over something stacked above
// the piece (or beside a piece clamped by its bounds) still lets go of it.
class ReleaseWatch {
  public:
    ReleaseWatch() = default;
    ~ReleaseWatch() { disarm(); }
    ReleaseWatch(const ReleaseWatch&) = delete;
    ReleaseWatch& operator=(const ReleaseWatch&) = delete;

    // Calls onRelease once, at the next release; arming again replaces it.
    void arm(std::function<void()> onRelease);
    void disarm();
    bool armed() const { return static_cast<bool>(token); }

  private:
    std::weak_ptr<rt::DisplayObject> stage;
    rt::ListenerToken token;
    std::function<void()> callback;
};

}  // namespace tadpole
