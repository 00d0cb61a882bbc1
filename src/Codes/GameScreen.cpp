/*
 * Runs a game screen from its binding: the buttons are wired and the title played first, then the
 * variant row picks a mechanic, which is wrapped as a GameTask. The buttons reach that task
 * through the game pointer at the time of the click, so they can be wired before it exists. A
 * missing variant, a bad key or missing elements leave the pointer null, and both Restart and
 * Check then do nothing.
 */
#include "Codes/GameScreen.h"

#include <type_traits>

#include "framework/Common.h"
#include "framework/Elements.h"
#include "framework/Games/Link_Single.h"
#include "framework/Games/Print_Jump.h"
#include "framework/Games/Print_JumpV3.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

// Adapts Link_Single, which gets only a name prefix and the key, with no element count or palette.
class LinkTask : public GameTask {
  public:
    LinkTask(const GameVariant& v, const std::vector<int>& key, rt::Clip* screen) {
        game.Init(v.elements.prefix, key, screen);
    }
    void Restart() override { game.InitState(); }
    bool Check() override { return game.Check(); }

  private:
    Link_Single game;
};

// Adapts either print class; both offer the same Restart and Check and differ only in how they are
// set up.
template <class PrintClass>
class PrintTask : public GameTask {
  public:
    PrintTask(const GameVariant& v, const std::vector<int>& key, rt::Clip* screen) {
        // Only Print_JumpV3 takes paintAtStart. The branch not chosen is discarded at compile
        // time, so each class needs to accept only its own argument list.
        if constexpr (std::is_same_v<PrintClass, Print_JumpV3>)
            game.InitGame(v.elements.prefix, v.elements.count, v.palette.count, key, screen,
                          v.palette.prefix, v.paintAtStart);
        else
            game.InitGame(v.elements.prefix, v.elements.count, v.palette.count, key, screen,
                          v.palette.prefix);
    }
    void Restart() override { game.Restart(); }
    bool Check() override { return game.Check(); }

  private:
    PrintClass game;
};

std::unique_ptr<GameTask> makeTask(const GameVariant& v, const std::vector<int>& key,
                                   rt::Clip* screen) {
    switch (v.mechanic) {
        case Mechanic::Link_Single:
            return std::make_unique<LinkTask>(v, key, screen);
        case Mechanic::Print_Jump:
            return std::make_unique<PrintTask<Print_Jump>>(v, key, screen);
        case Mechanic::Print_JumpV3:
            return std::make_unique<PrintTask<Print_JumpV3>>(v, key, screen);
    }
    // A mechanic that no case names ends here, and the null result leaves the screen inert without
    // a trace line.
    return nullptr;
}

}  // namespace

GameScreen::GameScreen(GameBinding binding) : binding_(std::move(binding)) {}

GameScreen::~GameScreen() = default;

// InitGame comes last and may return early, by which time the buttons already work.
void GameScreen::init() {
    crtLes = gameLabel(binding_.kind);
    InitEvents();
    PlayTitle(binding_.kind == 1);
    InitGame();
}

void GameScreen::wireButton(const std::string& name, std::function<void()> action,
                            const std::string& url) {
    // A button the content lacks is named in the trace once; the others still work.
    if (auto button = findClip(*this, name)) AddBtnEvent(button, std::move(action), url);
}

// An empty label means there is no neighbour, and that button is then left unwired.
void GameScreen::InitEvents() {
    wireButton("btnIntro");
    wireButton("btnReturn");
    wireButton("btnRestart", [this] { Restart(); });
    wireButton("btnCheck", [this] { Check(); });
    std::string prev, next;
    if (binding_.set != 0) {
        prev = VariantTable::prevLabel(binding_.set, binding_.kind);
        next = VariantTable::nextLabel(binding_.set, binding_.kind);
    } else {
        // Without a known lesson set the content's own buttons decide: they lead
        // to the neighbouring games, so the child can still walk the chain.
        if (binding_.kind > 1 && childByName("btnPrev")) prev = gameLabel(binding_.kind - 1);
        // With no set known, game 3 leads back to game 2 and on to game 4, as far as its buttons
        // exist.
        if (childByName("btnNext")) next = gameLabel(binding_.kind + 1);
    }
    if (!prev.empty()) wireButton("btnPrev", {}, prev);
    if (!next.empty()) wireButton("btnNext", {}, next);
}

void GameScreen::InitGame() {
    const GameVariant* v = binding_.variant;
    if (!v) {
        // An unknown set was already reported once for its lesson folder.
        if (binding_.set != 0)
            problem("lesson set " + std::to_string(binding_.set) + " has no game" +
                    std::to_string(binding_.kind) + " variant; only the standard buttons work");
        return;
    }
    // Key and element problems are joined with "; " so that one trace line reports both.
    std::string what = binding_.key.problem;
    const std::string missing = missingElements();
    if (!missing.empty()) what += (what.empty() ? "" : "; ") + missing;
    if (!what.empty()) {
        problem(what + "; the " + mechanicName(v->mechanic) + " task is inert");
        return;
    }
    // The task gets a plain pointer to the screen that owns it, so it must not be kept beyond the
    // screen's life.
    game = makeTask(*v, binding_.key.key, this);
}

// Needs a non-null variant, which InitGame checks first. Runs count from 0: prefix "a" with count
// 3 asks for a0, a1 and a2, and a child that is not a clip counts as missing.
std::string GameScreen::missingElements() const {
    std::string missing;
    auto need = [&](const ElementRun& run) {
        for (int i = 0; i < run.count; ++i) {
            const std::string name = run.prefix + std::to_string(i);
            if (!childAs<rt::Clip>(name)) missing += (missing.empty() ? "" : ", ") + name;
        }
    };
    need(binding_.variant->elements);
    need(binding_.variant->palette);
    return missing.empty() ? "" : "missing elements " + missing;
}

void GameScreen::Restart() {
    if (game) game->Restart();
}

void GameScreen::Check() {
    // An inert task cannot be judged: showing a fail would blame the child for
    // broken content, so the check shows nothing.
    if (game) ShowCheer(game->Check());
}

void GameScreen::problem(const std::string& what) const {
    rt::runtime().trace.write(binding_.movieFile + ": " + what);
}

}  // namespace tadpole
