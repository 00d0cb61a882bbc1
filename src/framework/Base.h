#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/StartOnDisplay.h"
#include "runtime/audio/Audio.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

class Common;
class NarrationToggle;

// Base of every activity screen (the root clip of its movie) and of the lesson
// menu controller: the label, the standard buttons, title, intro and feedback.
class Base : public rt::Clip {
  public:
    Base();
    ~Base() override;

    std::string crtLes;
    Common& common;

    // Both return the playback they started (null when they only silenced).
    rt::SoundChannelPtr PlayIntro(bool play, const std::string& label = "");
    void PlayDJ();
    void BackToMenu();
    void ShowCheer(bool isCheer);
    void PlayTitle(bool play, const std::string& label = "");
    // Wires a standard button (btnIntro, btnReturn, btnRestart, btnCheck,
    // btnNext, btnPrev) by its name. A null button is passed over: the lookup
    // that sought it has named it.
    void AddBtnEvent(const rt::ClipPtr& button, std::function<void()> action = {},
                     const std::string& url = "");
    // Content may ask that the screen's intro plays once by itself when the
    // screen opens: after the title sound has played out, at once where the
    // screen plays no title. Set before the screen starts.
    void setIntroOnOpen(bool on) { introOnOpen_ = on; }
    // Plays the intro as a click on the narration toggle would, so that the
    // button shows it (the colour picker's prompt says the task again so).
    void SpeakIntro();

  protected:
    // The screen's start-up, run once when the screen first joins the display
    // (at once if it already has). Screens override it.
    virtual void init() {}
    void constructed() override;
    // What the cheer or fail feedback means for the screen beyond the movie
    // (a game screen points the child on after a cheer).
    virtual void FeedbackShown(bool /*isCheer*/) {}

  private:
    void IntroOnOpen();

    StartOnDisplay startUp_;
    bool introOnOpen_ = false;
    rt::SoundChannelPtr title_;  // the title this screen played at start-up
    std::unique_ptr<NarrationToggle> narration_;
};

}  // namespace tadpole
