#pragma once
#include <functional>

#include "runtime/display/DisplayObject.h"

namespace tadpole {

// Runs a screen's start-up once: at once when the object is already on the
// display, else the first time it joins it. It may hear "added" again later
// (the lesson menu moves a screen into its host area); that starts nothing.
class StartOnDisplay {
  public:
    void arm(rt::DisplayObject& self, std::function<void()> start);
    bool started() const { return started_; }

  private:
    void run(const std::function<void()>& start);

    rt::ListenerToken token_;
    bool started_ = false;
};

}  // namespace tadpole
