// What a child waits for, measured on the demo volume through the headless
// host: the player starting up to its first home-screen picture, and a lesson
// menu entry to the first picture of the screen it opens. Time here is wall
// time of the one thread that runs everything; the virtual clock only decides
// which turns run, it never sleeps. The OS file cache is warm after the first
// iteration, so "cold" means a new player (empty parse and art caches), not a
// cold disk.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "Codes/Registration.h"
#include "Codes/games/GameScreen.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Loader.h"
#include "runtime/loader/Movie.h"
#include "runtime/render/SoftwareRenderer.h"

namespace {

rt::PlayerOptions demoPlayer() {
    return rt::PlayerOptions{TADPOLE_DEMO_ROOT, "index.movie", 1, tadpole::registerClasses};
}

struct Size {
    int width = 0, height = 0;  // 0: the stage's own size
};

void render(rt::SoftwareRenderer& renderer, const rt::Stage& stage, Size size) {
    const int w = size.width > 0 ? size.width : static_cast<int>(stage.stageWidth());
    const int h = size.height > 0 ? size.height : static_cast<int>(stage.stageHeight());
    renderer.render(stage, w, h);
    benchmark::DoNotOptimize(renderer.pixels().data());
    benchmark::ClobberMemory();
}

// Constructing the player reads and parses the launcher, builds its tree and
// starts the home screen; then the first frame ticks and is drawn once.
void coldStart(benchmark::State& state, Size size) {
    for (auto _ : state) {
        std::optional<rt::Harness> h;
        h.emplace(demoPlayer());
        if (!h->started()) {
            state.SkipWithError("the player did not start: is the demo volume built?");
            tadpole::Common::destroyInstance();
            break;
        }
        h->waitFrames(1);
        rt::SoftwareRenderer renderer;
        render(renderer, h->stage(), size);

        state.PauseTiming();
        const bool home = h->find("btn0") != nullptr && h->runtime().clock.framesTicked() == 1;
        // As the tests do: the shared services go first, while their player is there.
        tadpole::Common::destroyInstance();
        h.reset();
        state.ResumeTiming();
        if (!home) {
            state.SkipWithError("no home screen after the first frame");
            break;
        }
    }
}

void BM_ColdStartToHomeFrame(benchmark::State& state) { coldStart(state, {}); }
void BM_ColdStartToHomeFrame1080p(benchmark::State& state) { coldStart(state, {1920, 1080}); }

// The menu's single screen when it is a game1 that is playing. After a return
// the host area still holds the unloaded screen until the next one arrives.
const tadpole::GameScreen* liveGame1(const rt::Container& host) {
    if (host.numChildren() != 1) return nullptr;
    const auto* screen = dynamic_cast<const tadpole::GameScreen*>(host.childAt(0).get());
    if (!screen || screen->kind() != 1 || !screen->movie() || screen->movie()->unloaded())
        return nullptr;
    return screen;
}

// Lesson 1's menu open on the home screen, the games entry `a3` ready to click.
class MenuOpen {
  public:
    MenuOpen() : h_(demoPlayer()) {
        if (!h_.started()) {
            error_ = "the player did not start: is the demo volume built?";
            return;
        }
        h_.waitMs(1100);  // the intro covers the home screen for a second
        if (!h_.click("btn0")) {
            error_ = h_.lastError();
            return;
        }
        if (!settled([this] { return h_.find("a3") != nullptr; })) {
            error_ = "lesson 1's menu did not arrive";
            return;
        }
        host_ = std::dynamic_pointer_cast<rt::Container>(h_.find("host"));
        entry_ = h_.find("a3");
        // The click goes where the Harness would put it; finding that point
        // is the test tool's search, not the player's work, so it is done once.
        const auto at = entry_ ? h_.hitPoint(*entry_) : std::nullopt;
        if (!host_ || !at) {
            error_ = "the menu has no host area or a3 cannot be hit";
            return;
        }
        at_ = *at;
    }
    ~MenuOpen() { tadpole::Common::destroyInstance(); }
    MenuOpen(const MenuOpen&) = delete;
    MenuOpen& operator=(const MenuOpen&) = delete;

    const std::string& error() const { return error_; }
    rt::Harness& harness() { return h_; }

    // The timed part: the click, the loop until game1 is in the host area,
    // one frame, one picture. False when game1 did not arrive.
    bool openGame1() {
        rt::Stage& stage = h_.stage();
        stage.pointerMove(at_);
        stage.pointerDown(at_);
        stage.pointerUp(at_);
        if (!settled([this] { return liveGame1(*host_) != nullptr; })) return false;
        h_.waitFrames(1);
        render(renderer_, stage, {});
        return true;
    }

    // Back to the menu, untimed.
    bool returnToMenu() {
        const tadpole::GameScreen* shown = liveGame1(*host_);
        return shown && h_.click("btnReturn") && shown->movie()->unloaded() &&
               h_.hitPoint(*entry_).has_value();
    }

  private:
    // Runs posted turns (where loads arrive) until `done`, a bounded number of times.
    template <class Done>
    bool settled(Done done) {
        for (int turn = 0; turn < 100 && !done(); ++turn) h_.runtime().clock.runPosted();
        return done();
    }

    rt::Harness h_;
    rt::ContainerPtr host_;
    rt::DisplayObjectPtr entry_;
    rt::Point at_;
    rt::SoftwareRenderer renderer_;
    std::string error_;
};

void entryClick(benchmark::State& state, bool parseAgain) {
    MenuOpen menu;
    if (!menu.error().empty()) {
        state.SkipWithError(menu.error().c_str());
        return;
    }
    for (auto _ : state) {
        if (parseAgain) {
            state.PauseTiming();
            menu.harness().runtime().loader.clearCache();
            state.ResumeTiming();
        }
        const bool shown = menu.openGame1();
        state.PauseTiming();
        const bool back = shown && menu.returnToMenu();
        state.ResumeTiming();
        if (!shown || !back) {
            state.SkipWithError(shown ? "btnReturn did not bring the menu back"
                                      : "game1 did not arrive in the host area");
            break;
        }
    }
}

// The first time a player opens game1: a new player with the menu open
// (untimed) for each click, so neither the parsed movie nor its drawn art is
// there yet. This is what a child meets on the first visit.
void BM_MenuEntryToGame1FrameFirstVisit(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto menu = std::make_unique<MenuOpen>();
        if (!menu->error().empty()) {
            state.SkipWithError(menu->error().c_str());
            break;
        }
        state.ResumeTiming();
        const bool shown = menu->openGame1();
        state.PauseTiming();
        menu.reset();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("game1 did not arrive in the host area");
            break;
        }
    }
}

void BM_MenuEntryToGame1Frame(benchmark::State& state) { entryClick(state, false); }
void BM_MenuEntryToGame1FrameUncached(benchmark::State& state) { entryClick(state, true); }

}  // namespace

BENCHMARK(BM_ColdStartToHomeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartToHomeFrame1080p)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuEntryToGame1Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuEntryToGame1FrameUncached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuEntryToGame1FrameFirstVisit)->Unit(benchmark::kMillisecond);
