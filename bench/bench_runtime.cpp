// The runtime's costs on one busy screen: a generated movie of 200 button
// clips (20 kinds of art, two frames each) over a full-stage background, the
// size of the largest activity screens.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "GeneratedMovie.h"
#include "runtime/content/MovieParser.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"
#include "runtime/render/SoftwareRenderer.h"

namespace {

using rt::Point;

// With 20 columns, the 200 clips fill ten rows.
constexpr int kClips = 200;
constexpr int kColumns = 20;
constexpr double kStageW = 1280, kStageH = 720;
// Each cell is 1280 / 20 = 64 units wide, so the 56-unit button art, placed 4 units in, leaves 4
// units free on either side.
constexpr double kCellW = kStageW / kColumns, kCellH = 72;

// The hue step of 18 degrees spreads kinds 0 to 19 over 0 to 342, so no two kinds share a colour.
// The two frames of a kind differ only in lightness, 60% up and 35% down.
std::string svgButton(int kind, bool down) {
    const int hue = kind * 18;
    return "<svg xmlns='http://www.w3.org/2000/svg' width='56' height='56'>"
           "<rect x='2' y='2' width='52' height='52' rx='10' fill='hsl(" +
           std::to_string(hue) + ",70%," + (down ? "35%" : "60%") +
           ")' stroke='#333' stroke-width='2'/>"
           "<circle cx='28' cy='28' r='14' fill='#fff' fill-opacity='0.7'/></svg>";
}

// The integer division picks the row: clip 25 is in column 5 of row 1, so it starts at x = 5 * 64
// + 4 = 324 and y = 40 + 72 = 112.
Point cellOrigin(int i) { return {(i % kColumns) * kCellW + 4, 40 + (i / kColumns) * kCellH}; }

std::string screenMovieText() {
    using nlohmann::json;
    json art = json::object();
    art["bg"] = {{"svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='1280' height='720'>"
                  "<rect width='1280' height='720' fill='#fdf6e3'/>"
                  "<path d='M0 600 Q 320 520 640 600 T 1280 600 V 720 H 0 Z' fill='#9c6'/></svg>"}};
    json symbols = json::object();
    for (int k = 0; k < 20; ++k) {
        const std::string up = "up" + std::to_string(k), down = "down" + std::to_string(k);
        art[up] = {{"svg", svgButton(k, false)}};
        art[down] = {{"svg", svgButton(k, true)}};
        // The stop on frame 1 holds the button on its up art. Both placements can use depth 1
        // because their frame ranges, 1 to 1 and 2 to 2, do not overlap.
        symbols["Btn" + std::to_string(k)] = {
            {"timeline",
             {{"frames", 2},
              {"actions", {{"1", {"stop"}}}},
              {"placements",
               {{{"depth", 1}, {"from", 1}, {"to", 1}, {"art", up}},
                {{"depth", 1}, {"from", 2}, {"to", 2}, {"art", down}}}}}}};
    }
    // Every placement gets its own depth: the background 0, the clips 1 to 200 and the text 201,
    // in the order they are appended.
    json placements = json::array();
    placements.push_back({{"depth", 0}, {"art", "bg"}});
    for (int i = 0; i < kClips; ++i) {
        const Point at = cellOrigin(i);
        // The kinds repeat every 20 clips, as the columns do, so btn0, btn20 and btn40 are all
        // Btn0 and stand in one column.
        placements.push_back({{"depth", i + 1},
                              {"symbol", "Btn" + std::to_string(i % 20)},
                              {"name", "btn" + std::to_string(i)},
                              {"x", at.x},
                              {"y", at.y}});
    }
    placements.push_back({{"depth", kClips + 1},
                          {"name", "txt"},
                          {"x", 20},
                          {"y", 4},
                          {"text", {{"text", "Find the pairs"}, {"size", 24}, {"width", 400}}}});
    return benchsupport::movieText(kStageW, kStageH, art, symbols, placements);
}

// The text is generated on the first call and kept, so later callers get a reference without
// paying for the JSON again.
const std::string& screenText() {
    static const std::string text = screenMovieText();
    return text;
}

std::shared_ptr<const rt::MovieData> parseScreen() {
    return benchsupport::parseOrAbort(screenText(), "bench/screen.movie");
}

// Leaves the new root on the given stage, so a caller that builds repeatedly has to remove it.
rt::ClipPtr buildScreen(const std::shared_ptr<const rt::MovieData>& data, rt::Stage& stage) {
    auto movie = std::make_shared<rt::Movie>(data, "bench/screen.movie");
    auto root = movie->instantiateRoot();
    stage.addChild(root);
    root->enterFirstFrame();
    return root;
}

// One runtime with the screen on its stage, shared by the benchmarks that use it.
struct Screen {
    // Declared first so that it is destroyed last, after the root and the movie data have been
    // released.
    rt::Runtime runtime;
    std::shared_ptr<const rt::MovieData> data;
    rt::ClipPtr root;
    Screen() {
        rt::setCurrentRuntime(&runtime);
        runtime.stage = std::make_shared<rt::Stage>(kStageW, kStageH);
        data = parseScreen();
        root = buildScreen(data, *runtime.stage);
    }
};

// Built on first use and kept until the program exits. The runtime is made current on every call,
// not just the first, because other benchmarks install their own; call this before touching the
// stage.
Screen& screen() {
    static Screen s;
    rt::setCurrentRuntime(&s.runtime);
    return s;
}

void BM_ParseScreenMovie(benchmark::State& state) {
    // Fetched before the loop so that generating the text is not timed as parsing.
    const std::string& text = screenText();
    for (auto _ : state) {
        auto result = rt::parseMovie(text, "bench/screen.movie");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseScreenMovie)->Unit(benchmark::kMicrosecond);

// Instantiating the screen: its root, 200 clips with their art, frame 1 entered.
void BM_BuildScreenTree(benchmark::State& state) {
    // The shared screen stays on the stage throughout; each timed tree is added beside it.
    Screen& s = screen();
    for (auto _ : state) {
        auto root = buildScreen(s.data, *s.runtime.stage);
        benchmark::DoNotOptimize(root.get());
        // Without the removal, trees would pile up on the shared stage and slow the benchmarks
        // that tick or draw it. The reset drops the local reference while the clock is paused;
        // otherwise it would go at the end of the loop body, after timing had resumed.
        state.PauseTiming();
        s.runtime.stage->removeChild(root);
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildScreenTree)->Unit(benchmark::kMicrosecond);

void BM_TickScreen(benchmark::State& state) {
    Screen& s = screen();
    for (auto _ : state) s.runtime.stage->tick();
}
BENCHMARK(BM_TickScreen)->Unit(benchmark::kMicrosecond);

// A full software render at 1920x1080 (the 1280x720 stage scaled by 1.5), art
// already rasterised: what every changed frame costs headless.
void BM_RenderScreen1080p(benchmark::State& state) {
    Screen& s = screen();
    rt::SoftwareRenderer renderer;
    // This untimed picture gets the art rasterised, so the first timed iteration does not carry
    // that cost.
    renderer.render(*s.runtime.stage, 1920, 1080);
    for (auto _ : state) {
        renderer.render(*s.runtime.stage, 1920, 1080);
        benchmark::DoNotOptimize(renderer.pixels().data());
    }
}
BENCHMARK(BM_RenderScreen1080p)->Unit(benchmark::kMillisecond);

// The target of a click, cycling over the centres of all 200 clips and a point
// on the background (which misses every clip).
void BM_PointerTargetAmong200(benchmark::State& state) {
    Screen& s = screen();
    std::vector<rt::Point> points;
    for (int i = 0; i < kClips; ++i) {
        const Point o = cellOrigin(i);
        // Adding 28, half the 56-unit art, turns a clip's origin into its centre.
        points.push_back({o.x + 28, o.y + 28});
    }
    points.push_back({kStageW - 10, kStageH - 10});
    std::size_t i = 0;
    for (auto _ : state) {
        auto target = s.runtime.stage->pointerTarget(points[i]);
        benchmark::DoNotOptimize(target.get());
        i = (i + 1) % points.size();
    }
}
BENCHMARK(BM_PointerTargetAmong200)->Unit(benchmark::kMicrosecond);

}  // namespace
