/*
 * Runs the life of a practice screen: it wires the standard buttons, plays the title and then
 * starts the task its binding describes. Restart and check go through virtual methods, so the same
 * buttons serve the row's mechanics and a subclass's own logic. Problems with the content are
 * traced, and the buttons are wired whether or not a task follows.
 */
#include "Codes/practice/PracticeScreen.h"

#include "Codes/games/GameBinding.h"
#include "framework/Common.h"
#include "framework/Elements.h"
#include "framework/SilenceToggle.h"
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
    // The needs are completed before the lookup, because FoundElements is built from them once and
    // the wiring below takes its clips from it.
    ElementNeeds needs = buttons.needs();
    // Without a known lesson set btnIntro still speaks, where the content has one.
    if (buttons.intro == IntroWiring::None) needs.addOptional("btnIntro");
    const FoundElements found(*this, needs);
    found.report(*this);
    if (buttons.intro == IntroWiring::Silence)
        wireSilenceToggle(found.clip("btnIntro"));
    else
        AddBtnEvent(found.clip("btnIntro"));
    AddBtnEvent(found.clip("btnReturn"));
    AddBtnEvent(found.clip("btnRestart"), [this] { Restart(); });
    if (buttons.check) AddBtnEvent(found.clip("btnCheck"), [this] { Check(); });
}

void PracticeScreen::InitGame() {
    const PracticeRow* row = binding_.row;
    if (!row) {
        // An empty problem means the cause was reported earlier, so nothing is traced again.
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

std::optional<bool> PracticeScreen::Judge() { return judgeInOrder(games); }

void PracticeScreen::Check() {
    // An inert task cannot be judged: a fail would blame the child for broken content.
    if (const auto right = Judge()) ShowCheer(*right);
}

void PracticeScreen::problem(const std::string& what) const {
    // Without a movie, the file name kept in the binding tells where the problem lies.
    if (movie())
        contentProblem(*this, what);
    else
        rt::runtime().trace.content(binding_.movieFile + ": " + what);
}

FoundElements PracticeScreen::lookUp(const ElementNeeds& needs, const std::string& task) const {
    FoundElements found(*this, needs);
    reportMissing(found.missing(), task);
    return found;
}

void PracticeScreen::reportMissing(const std::vector<std::string>& names,
                                   const std::string& task) const {
    if (names.empty()) return;
    std::string list;
    // The comma goes before each name but the first: a2 and b1 give "a2, b1".
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    problem("missing elements " + list + "; the " + task + " works without them");
}

}  // namespace tadpole
