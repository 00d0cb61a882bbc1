#include "Codes/lessons/TitledScreen.h"

#include "framework/Elements.h"
#include "framework/SilenceToggle.h"

namespace tadpole {

TitledScreen::TitledScreen(IntroWiring intro, std::string problem)
    : intro_(intro), problem_(std::move(problem)) {}

void TitledScreen::StartUp(const std::string& label) {
    crtLes = label;
    if (!problem_.empty()) contentProblem(*this, problem_);
    AddBtnEvent(findClip(*this, "btnReturn"));
    if (intro_ == IntroWiring::Narration)
        AddBtnEvent(findClip(*this, "btnIntro"));
    else if (intro_ == IntroWiring::Silence)
        wireSilenceToggle(findClip(*this, "btnIntro"));
}

}  // namespace tadpole
