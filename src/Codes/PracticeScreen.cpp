/*
 * Runs a practice screen from its binding: it wires the standard buttons, starts the row's
 * mechanics and judges them together. init wires the buttons before InitGame looks at the row, so
 * they work even when there is no row and games is left empty. Restart and Check then go through
 * games. element and elements collect absent names in missing_ until allFound reports them.
 */
#include "Codes/PracticeScreen.h"

#include "Codes/GameBinding.h"
#include "framework/Common.h"
#include "framework/Elements.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

PracticeScreen::PracticeScreen(PracticeBinding binding) : binding_(std::move(binding)) {}

PracticeScreen::~PracticeScreen() = default;

void PracticeScreen::init() {
    crtLes = Common::lbBaobao;
    InitEvents();
    PlayTitle(true);
    InitGame();
}

void PracticeScreen::InitEvents() {
    const StandardButtons buttons = LessonIndex::buttons(binding_.set, "baobao");
    if (buttons.intro == IntroWiring::Silence)
        wireSilenceToggle();
    else
        AddBtnEvent(findClip(*this, "btnIntro"));
    AddBtnEvent(findClip(*this, "btnReturn"));
    AddBtnEvent(findClip(*this, "btnRestart"), [this] { Restart(); });
    if (buttons.check) AddBtnEvent(findClip(*this, "btnCheck"), [this] { Check(); });
}

void PracticeScreen::wireSilenceToggle() {
    auto button = findClip(*this, "btnIntro");
    if (!button) return;
    // Capturing the ClipPtr would make the button own itself through its own listener, and it
    // would not be freed.
    rt::Clip* btn = button.get();  // the listener lives on the button itself
    btn->addEventListener(rt::events::Click, [btn](rt::Event&) {
        rt::runtime().sound.stopAll();
        btn->gotoAndStop(btn->currentFrame() == 1 ? 2 : 1);
    });
}

void PracticeScreen::InitGame() {
    const PracticeRow* row = binding_.row;
    if (!row) {
        if (!binding_.problem.empty())
            problem(binding_.problem + "; only the standard buttons work");
        return;
    }
    games = startMechanics(*this, row->mechanics, binding_.makers, binding_.problem,
                           [this](const std::string& what) { problem(what); });
}

void PracticeScreen::Restart() {
    for (auto& g : games) g->Restart();
}

std::optional<bool> PracticeScreen::Judge() {
    // Without this, right would stay true and a screen with no mechanics would count as solved.
    if (games.empty()) return std::nullopt;
    bool right = true;
    // Check stands left of && so that it runs for each mechanic; the other way round, the first
    // failure would skip the rest.
    for (auto& g : games) right = g->Check() && right;
    return right;
}

void PracticeScreen::Check() {
    // An inert task cannot be judged: a fail would blame the child for broken content.
    if (const auto right = Judge()) ShowCheer(*right);
}

void PracticeScreen::problem(const std::string& what) const {
    // Without a movie, the file name is taken from the binding.
    if (movie())
        contentProblem(*this, what);
    else
        rt::runtime().trace.content(binding_.movieFile + ": " + what);
}

rt::ClipPtr PracticeScreen::element(const std::string& name) {
    auto clip = childAs<rt::Clip>(name);
    if (!clip) missing_.push_back(name);
    return clip;
}

// A missing element stays in the result as null, so position i is still number first + i: first 3
// and count 2 give numbers 3 and 4.
std::vector<rt::ClipPtr> PracticeScreen::elements(const std::string& prefix, int first, int count) {
    std::vector<rt::ClipPtr> found;
    for (int i = first; i < first + count; ++i)
        found.push_back(element(prefix + std::to_string(i)));
    return found;
}

bool PracticeScreen::allFound(const std::string& task) {
    const bool all = missing_.empty();
    reportMissing(missing_, task);
    // Cleared so that the next task reports only its own missing elements.
    missing_.clear();
    return all;
}

void PracticeScreen::reportMissing(const std::vector<std::string>& names,
                                   const std::string& task) const {
    if (names.empty()) return;
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    problem("missing elements " + list + "; the " + task + " works without them");
}

}  // namespace tadpole
