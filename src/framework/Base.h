#pragma once
#include <functional>
#include <string>

#include "framework/StartOnDisplay.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

class Common;

// Base of every activity screen (the root clip of its movie) and of the lesson
// menu controller: the label, the standard buttons, title, intro and feedback.
class Base : public rt::Clip {
  public:
    Base();

    std::string crtLes;
    Common& common;

    void PlayIntro(bool play, const std::string& label = "");
    void PlayDJ();
    void BackToMenu();
    void ShowCheer(bool isCheer);
    void PlayTitle(bool play, const std::string& label = "");
    // Wires a standard button (btnIntro, btnReturn, btnRestart, btnCheck,
    // btnNext, btnPrev) by its name. A null button writes a trace line.
    void AddBtnEvent(const rt::ClipPtr& button, std::function<void()> action = {},
                     const std::string& url = "");

  protected:
    // The screen's start-up, run once when the screen first joins the display
    // (at once if it already has). Screens override it.
    virtual void init() {}
    void constructed() override;

  private:
    StartOnDisplay startUp_;
};

}  // namespace tadpole
