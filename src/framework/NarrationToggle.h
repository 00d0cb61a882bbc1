#pragma once
#include <memory>

#include "runtime/audio/Audio.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

class Base;

// btnIntro as the narration toggle. A click on frame 1 plays the screen's
// intro and shows frame 2; a click on any other frame stops it and shows
// frame 1. The frame also follows the sound: when the intro ends by itself or
// another sound cuts it, the button goes back to frame 1, so it never shows
// "playing" over silence and the next click always plays.
class NarrationToggle {
  public:
    NarrationToggle(Base& screen, const rt::ClipPtr& button);
    ~NarrationToggle();
    NarrationToggle(const NarrationToggle&) = delete;
    NarrationToggle& operator=(const NarrationToggle&) = delete;

    // What a click on frame 1 does: the intro plays, the button shows frame 2.
    void Play();

  private:
    void Stop();
    void Follow();
    void Unfollow();

    Base& screen_;
    std::weak_ptr<rt::Clip> button_;
    rt::SoundChannelPtr narration_;
    rt::ListenerToken click_, watch_;
};

}  // namespace tadpole
