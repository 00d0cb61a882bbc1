/*
 * Sets up a story screen by wiring its buttons, playing the title and then calling InitGame() for
 * the derived family. A content problem is reported but does not stop the set-up.
 */
#include "Codes/StoryScreen.h"

#include "Codes/SilenceToggle.h"
#include "framework/Common.h"
#include "framework/Elements.h"

namespace tadpole {

StoryScreen::StoryScreen(IntroWiring intro, std::string problem)
    : intro_(intro), problem_(std::move(problem)) {}

void StoryScreen::init() {
    crtLes = Common::lbQingjing;
    if (!problem_.empty()) contentProblem(*this, problem_);
    AddBtnEvent(findClip(*this, "btnReturn"));
    if (intro_ == IntroWiring::Narration)
        AddBtnEvent(findClip(*this, "btnIntro"));
    else if (intro_ == IntroWiring::Silence)
        wireSilenceToggle(findClip(*this, "btnIntro"), listeners);
    PlayTitle(true);
    InitGame();
}

void StoryScreen::wireRestart() {
    // Restart() is virtual, so the button reaches the derived family's version.
    AddBtnEvent(findClip(*this, "btnRestart"), [this] { Restart(); });
}

}  // namespace tadpole
