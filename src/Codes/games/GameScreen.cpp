#include "Codes/games/GameScreen.h"

#include <algorithm>

#include "framework/Common.h"
#include "framework/Elements.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

GameScreen::GameScreen(GameBinding binding) : binding_(std::move(binding)) {}

GameScreen::~GameScreen() = default;

void GameScreen::init() {
    ElementNeeds needs = screenElements(binding_);
    // Without a known lesson set the content's own chain buttons decide (below).
    if (binding_.set == 0)
        for (const char* name : {"btnPrev", "btnNext"}) needs.addOptional(name);
    found_.emplace(*this, needs);
    crtLes = gameLabel(binding_.kind);
    InitEvents();
    PlayTitle(binding_.kind == 1);
    InitGame();
}

void GameScreen::wireButton(const std::string& name, std::function<void()> action,
                            const std::string& url) {
    // A button the content lacks is named in the trace once; the others still work.
    if (auto button = found_->clip(name))
        AddBtnEvent(button, std::move(action), url);
    else
        contentProblem(*this, (found_->element(name) ? "element " + name + " is not a clip"
                                                     : "missing element " + name));
}

void GameScreen::InitEvents() {
    wireButton("btnIntro");
    wireButton("btnReturn");
    wireButton("btnRestart", [this] {
        beckon_.Stop();
        Restart();
    });
    const StandardButtons buttons = gameButtons(binding_);
    if (buttons.check) wireButton("btnCheck", [this] { Check(); });
    std::string prev, next;
    if (binding_.set != 0) {
        prev = buttons.prev;
        next = buttons.next;
    } else {
        // Without a known lesson set the content's own buttons decide: they lead
        // to the neighbouring games, so the child can still walk the chain.
        if (binding_.kind > 1 && found_->element("btnPrev")) prev = gameLabel(binding_.kind - 1);
        if (found_->element("btnNext")) next = gameLabel(binding_.kind + 1);
    }
    if (!prev.empty()) wireButton("btnPrev", {}, prev);
    if (!next.empty()) wireButton("btnNext", {}, next);
    if (!next.empty()) wayOn_ = "btnNext";
}

void GameScreen::FeedbackShown(bool isCheer) {
    if (isCheer)
        beckon_.Start(found_->element(wayOn_));
    else
        beckon_.Stop();
}

void GameScreen::InitGame() {
    const GameVariant* v = binding_.variant;
    if (!v) {
        if (!binding_.problem.empty())
            problem(binding_.problem + "; only the standard buttons work");
        return;
    }
    games = startMechanics(*this, v->mechanics, binding_.makers, binding_.problem,
                           [this](const std::string& what) { problem(what); });
    // What the screen's own logic looks up besides the mechanics is named here,
    // one line each; that logic works with what there is.
    const ElementNeeds mechanics = elementsOf(v->mechanics);
    ElementNeeds own;
    for (const auto& need : v->screen.elements.list())
        if (std::none_of(mechanics.list().begin(), mechanics.list().end(),
                         [&](const ElementNeed& n) { return n.name == need.name; }))
            own.add(need);
    FoundElements(*this, own).report(*this);
}

void GameScreen::Restart() {
    for (auto& g : games) g->Restart();
}

void GameScreen::Check() {
    // An inert task cannot be judged: showing a fail would blame the child for
    // broken content, so the check shows nothing.
    if (const auto right = judgeInOrder(games)) ShowCheer(*right);
}

void GameScreen::problem(const std::string& what) const {
    if (movie())
        contentProblem(*this, what);
    else
        rt::runtime().trace.content(binding_.movieFile + ": " + what);
}

}  // namespace tadpole
