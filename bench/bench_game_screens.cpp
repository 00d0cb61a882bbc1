// A lesson menu's games entry (or a game's next button) to the first picture
// of every game screen of the demo volume, on a first visit: a new player for
// every iteration, so neither the parsed movie nor its drawn art is there yet.
// Drawn at 1920x1080. Walking to the screen, drawing the screen the child
// sees before it (the menu or the game before) and finding the point to click
// are not timed; the click, the loop until the screen is live, one frame and
// one picture are. The screens are those the volume holds: game1, game2 ... of
// each lesson folder, up to the first one missing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Codes/Registration.h"
#include "Codes/games/GameScreen.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"
#include "runtime/render/SoftwareRenderer.h"

namespace {

// The player with lesson `lesson`'s game`kind - 1` shown (or its menu for
// game1), and the point of the button that opens game`kind`.
class BeforeGame {
  public:
    BeforeGame(int lesson, int kind, rt::SoftwareRenderer& renderer)
        : h_(rt::PlayerOptions{TADPOLE_DEMO_ROOT, "index.movie", 1, tadpole::registerClasses}),
          kind_(kind),
          error_(walk(lesson, kind, renderer)) {}
    ~BeforeGame() { tadpole::Common::destroyInstance(); }
    BeforeGame(const BeforeGame&) = delete;
    BeforeGame& operator=(const BeforeGame&) = delete;

    const std::string& error() const { return error_; }

    // The timed part; false when the screen did not arrive.
    bool open(rt::SoftwareRenderer& renderer) {
        rt::Stage& stage = h_.stage();
        stage.pointerMove(at_);
        stage.pointerDown(at_);
        stage.pointerUp(at_);
        if (!settled([&] { return live(kind_); })) return false;
        h_.waitFrames(1);
        renderer.render(stage, 1920, 1080);
        benchmark::DoNotOptimize(renderer.pixels().data());
        benchmark::ClobberMemory();
        return true;
    }

  private:
    // Walks to the screen before game`kind`; why not, or "".
    std::string walk(int lesson, int kind, rt::SoftwareRenderer& renderer) {
        if (!h_.started()) return "the player did not start: is the demo volume built?";
        h_.waitMs(1100);  // the intro covers the home screen for a second
        // The home screen shows ten lessons a page.
        if (lesson > 10 && !h_.click("btnPage1")) return "the second page of lessons did not open";
        if (!h_.click("btn" + std::to_string((lesson - 1) % 10)) ||
            !settled([&] { return h_.find("a3"); }))
            return "the lesson menu did not arrive";
        host_ = std::dynamic_pointer_cast<rt::Container>(h_.find("host"));
        if (!host_) return "the menu has no host area";
        for (int k = 1; k < kind; ++k) {
            if (!h_.click(k == 1 ? "a3" : "btnNext") || !settled([&] { return live(k); }))
                return "game" + std::to_string(k) + " did not arrive";
            h_.waitFrames(1);
        }
        auto button = h_.find(kind == 1 ? "a3" : "btnNext");
        auto at = button ? h_.hitPoint(*button) : std::nullopt;
        if (!at) return "no button leads to game" + std::to_string(kind);
        at_ = *at;
        // The child has seen the menu or the game before: its art is drawn.
        renderer.render(h_.stage(), 1920, 1080);
        return "";
    }
    bool live(int kind) const {
        if (!host_) return false;
        for (const auto& child : host_->children()) {
            const auto* s = dynamic_cast<const tadpole::GameScreen*>(child.get());
            if (s && s->kind() == kind && s->movie() && !s->movie()->unloaded()) return true;
        }
        return false;
    }
    template <class Done>
    bool settled(Done done) {
        for (int turn = 0; turn < 100 && !done(); ++turn) h_.runtime().clock.runPosted();
        return static_cast<bool>(done());
    }

    rt::Harness h_;
    int kind_;
    rt::ContainerPtr host_;
    rt::Point at_;
    std::string error_;  // last: the walk that sets it fills the members above
};

void BM_FirstVisitToGameScreen(benchmark::State& state) {
    const int lesson = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    rt::SoftwareRenderer renderer;
    for (auto _ : state) {
        state.PauseTiming();
        auto before = std::make_unique<BeforeGame>(lesson, kind, renderer);
        if (!before->error().empty()) {
            state.SkipWithError(before->error().c_str());
            break;
        }
        state.ResumeTiming();
        const bool shown = before->open(renderer);
        state.PauseTiming();
        before.reset();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the game screen did not arrive in the host area");
            break;
        }
    }
}

// One benchmark per game screen the volume holds. Without a built volume one
// is still registered, so the run says why it measured nothing.
void add(int lesson, int kind) {
    benchmark::RegisterBenchmark("BM_FirstVisitToGameScreen", BM_FirstVisitToGameScreen)
        ->ArgNames({"lesson", "game"})
        ->Args({lesson, kind})
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
    const std::filesystem::path volume = std::filesystem::path(TADPOLE_DEMO_ROOT) / "Volume2";
    bool found = false;
    for (int lesson = 1; lesson <= 20; ++lesson) {
        const auto folder = volume / ("lession" + std::to_string(lesson));
        for (int kind = 1;
             std::filesystem::exists(folder / ("game" + std::to_string(kind) + ".movie")); ++kind) {
            add(lesson, kind);
            found = true;
        }
    }
    if (!found) add(1, 1);
    return true;
}();

}  // namespace
