#pragma once
#include <optional>
#include <string>

#include "Codes/lessons/LessonIndex.h"
#include "framework/Base.h"
#include "framework/FoundElements.h"
#include "framework/Games/Listeners.h"

namespace tadpole {

// What the story and exploration screens share at start-up: their label, the
// return button, `btnIntro` wired as their buttons say, and the one line naming
// a content problem found before the screen existed.
class TitledScreen : public Base {
  public:
    // `buttons`: the standard buttons of the class the screen plays, as the
    // lesson index gives them (and the content checker asks for them).
    explicit TitledScreen(StandardButtons buttons, std::string problem = "");

  protected:
    void StartUp(const std::string& label);
    // One of the standard buttons (null, and named once, when the content
    // lacks it); asking for one the buttons do not hold is a fault of the code.
    rt::ClipPtr button(const std::string& name) const { return buttons_->clip(name); }
    // The row's own set-up and restart, for the families that have them.
    virtual void InitGame() {}
    virtual void Restart() {}

    Listeners listeners;

  private:
    StandardButtons standard_;
    std::string problem_;
    std::optional<FoundElements> buttons_;
};

}  // namespace tadpole
