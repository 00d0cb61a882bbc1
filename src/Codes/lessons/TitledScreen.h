#pragma once
#include <string>

#include "Codes/lessons/LessonIndex.h"
#include "framework/Base.h"
#include "framework/Games/Listeners.h"

namespace tadpole {

// What the story and exploration screens share at start-up: their label, the
// return button, `btnIntro` wired as their row says, and the one line naming
// a content problem found before the screen existed.
class TitledScreen : public Base {
  public:
    explicit TitledScreen(IntroWiring intro, std::string problem = "");

  protected:
    void StartUp(const std::string& label);
    // The row's own set-up and restart, for the families that have them.
    virtual void InitGame() {}
    virtual void Restart() {}

    Listeners listeners;

  private:
    IntroWiring intro_;
    std::string problem_;
};

}  // namespace tadpole
