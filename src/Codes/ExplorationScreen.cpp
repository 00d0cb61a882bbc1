/*
 * Wires the standard buttons of an exploration screen, plays its title and then hands over to the
 * subclass through InitGame.
 */
#include "Codes/ExplorationScreen.h"

#include "Codes/SilenceToggle.h"
#include "framework/Common.h"
#include "framework/Elements.h"

namespace tadpole {

ExplorationScreen::ExplorationScreen(IntroWiring intro, std::string problem)
    : intro_(intro), problem_(std::move(problem)) {}

void ExplorationScreen::init() {
    crtLes = Common::lbTanMi1;
    // A content problem is only reported; the buttons and InitGame still follow.
    if (!problem_.empty()) contentProblem(*this, problem_);
    AddBtnEvent(findClip(*this, "btnReturn"));
    AddBtnEvent(findClip(*this, "btnRestart"), [this] { Restart(); });
    AddBtnEvent(findClip(*this, "btnNext"), {}, Common::lbTanMi2);
    // Any other intro value leaves btnIntro without behaviour.
    if (intro_ == IntroWiring::Narration)
        AddBtnEvent(findClip(*this, "btnIntro"));
    else if (intro_ == IntroWiring::Silence)
        wireSilenceToggle(findClip(*this, "btnIntro"), listeners);
    PlayTitle(true);
    InitGame();
}

}  // namespace tadpole
