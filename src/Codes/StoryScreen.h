#pragma once
#include <string>

#include "framework/Base.h"
#include "framework/Games/Listeners.h"

namespace tadpole {

// How a screen wires `btnIntro`: the intro narration on and off, the silence
// toggle (stops every sound), or not at all.
enum class IntroWiring { Narration, Silence, None };

// The story screen (`qingjing`): the title plays, `btnReturn` goes back to the
// menu and `btnIntro` is wired as the row says. A plain story adds nothing;
// the families with interaction derive from it.
class StoryScreen : public Base {
  public:
    StoryScreen(IntroWiring intro, std::string problem = "");

  protected:
    void init() override;
    virtual void InitGame() {}
    virtual void Restart() {}
    // For the families with a restart button.
    void wireRestart();

    Listeners listeners;

  private:
    IntroWiring intro_;
    std::string problem_;
};

}  // namespace tadpole
