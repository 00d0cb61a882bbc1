/*
 * Starts a titled screen: reports any earlier content problem, looks up its standard buttons, then
 * wires return and intro.
 */
#include "Codes/lessons/TitledScreen.h"

#include "framework/Elements.h"
#include "framework/SilenceToggle.h"

namespace tadpole {

TitledScreen::TitledScreen(StandardButtons buttons, std::string problem)
    : standard_(std::move(buttons)), problem_(std::move(problem)) {}

void TitledScreen::StartUp(const std::string& label) {
    crtLes = label;
    if (!problem_.empty()) contentProblem(*this, problem_);
    // Must precede every button() call, which dereferences this optional; with IntroWiring::None,
    // btnIntro is looked up only if needs() names it.
    buttons_.emplace(*this, standard_.needs());
    buttons_->report(*this);
    AddBtnEvent(button("btnReturn"));
    if (standard_.intro == IntroWiring::Narration)
        AddBtnEvent(button("btnIntro"));
    else if (standard_.intro == IntroWiring::Silence)
        wireSilenceToggle(button("btnIntro"));
}

}  // namespace tadpole
