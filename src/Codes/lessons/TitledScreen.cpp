#include "Codes/lessons/TitledScreen.h"

#include "framework/Elements.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"
#include "runtime/events/Event.h"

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
        WireSilenceToggle(findClip(*this, "btnIntro"));
}

void TitledScreen::WireSilenceToggle(const rt::ClipPtr& button) {
    if (!button) return;
    rt::Clip* b = button.get();  // the listener lives on the button itself
    listeners.add(button, rt::events::Click, [b](rt::Event&) {
        b->gotoAndStop(b->currentFrame() == 1 ? 2 : 1);
        rt::runtime().sound.stopAll();
    });
}

}  // namespace tadpole
