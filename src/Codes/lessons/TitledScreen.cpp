#include "Codes/lessons/TitledScreen.h"

#include "framework/Elements.h"
#include "framework/SilenceToggle.h"

namespace tadpole {

TitledScreen::TitledScreen(StandardButtons buttons, std::string problem)
    : standard_(std::move(buttons)), problem_(std::move(problem)) {}

void TitledScreen::StartUp(const std::string& label) {
    crtLes = label;
    if (!problem_.empty()) contentProblem(*this, problem_);
    ElementNeeds needs;
    for (const auto& name : standard_.names()) needs.add(name);
    buttons_.emplace(*this, needs);
    buttons_->report(*this);
    AddBtnEvent(button("btnReturn"));
    if (standard_.intro == IntroWiring::Narration)
        AddBtnEvent(button("btnIntro"));
    else if (standard_.intro == IntroWiring::Silence)
        wireSilenceToggle(button("btnIntro"));
}

}  // namespace tadpole
