#pragma once
#include <memory>

#include "runtime/display/DisplayObject.h"

namespace tadpole {

// Draws a child's eye to one button, the way on after a task is done: the
// button glows gold and hops a few times, then rests glowing (an idle screen
// stays idle) until Stop.
class Beckon {
  public:
    Beckon() = default;
    ~Beckon() { Stop(); }
    Beckon(const Beckon&) = delete;
    Beckon& operator=(const Beckon&) = delete;

    // Beckons with this button (a second call moves the beckoning there).
    void Start(const rt::DisplayObjectPtr& button);
    void Stop();
    // The button beckoning now, or null.

    static constexpr int hopFrames = 12;  // one hop, up and down
    static constexpr int hops = 6;
    static constexpr double hopHeight = 16;

  private:
    void Rest();

    std::weak_ptr<rt::DisplayObject> button_;
    double restY_ = 0;
    int frame_ = 0;
    rt::ListenerToken hop_;
};

}  // namespace tadpole
