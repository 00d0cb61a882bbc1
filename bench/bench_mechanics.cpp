// The drag mechanics on a full screen: 50 pieces and 50 slots (100 elements
// with SVG art) over a full-stage background, driven through the stage's
// pointer input as a child's finger would.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GeneratedMovie.h"
#include "framework/Common.h"
#include "framework/Games/Drag_Fill.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"

namespace {

using rt::Point;

constexpr int kPairs = 50;
constexpr int kColumns = 10;
constexpr double kStageW = 1280, kStageH = 720;

Point pieceOrigin(int i) { return {40 + (i % kColumns) * 120.0, 20 + (i / kColumns) * 64.0}; }
Point slotOrigin(int i) { return {40 + (i % kColumns) * 120.0, 380 + (i / kColumns) * 64.0}; }

std::string dragScreenText() {
    using nlohmann::json;
    auto svg = [](int w, int h, const std::string& body) {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) +
               "' height='" + std::to_string(h) + "'>" + body + "</svg>";
    };
    json art = {
        {"bg", {{"svg", svg(1280, 720, "<rect width='1280' height='720' fill='#fdf6e3'/>")}}},
        {"piece",
         {{"svg",
           svg(56, 56,
               "<circle cx='28' cy='28' r='26' fill='#e94' stroke='#333' stroke-width='2'/>")}}},
        {"slot",
         {{"svg", svg(60, 60,
                      "<rect x='2' y='2' width='56' height='56' rx='8' fill='none' "
                      "stroke='#888' stroke-width='4' stroke-dasharray='6 4'/>")}}}};
    json symbols = json::object();
    for (const char* kind : {"piece", "slot"})
        symbols[kind] = {
            {"timeline",
             {{"frames", 1},
              {"placements", {{{"depth", 1}, {"from", 1}, {"to", 1}, {"art", kind}}}}}}};
    json placements = json::array();
    placements.push_back({{"depth", 0}, {"art", "bg"}});
    for (int i = 0; i < kPairs; ++i) {
        const Point s = slotOrigin(i), p = pieceOrigin(i);
        placements.push_back({{"depth", 1 + i},
                              {"symbol", "slot"},
                              {"name", "area" + std::to_string(i)},
                              {"x", s.x},
                              {"y", s.y}});
        placements.push_back({{"depth", 1 + kPairs + i},
                              {"symbol", "piece"},
                              {"name", "btn" + std::to_string(i)},
                              {"x", p.x},
                              {"y", p.y}});
    }
    return benchsupport::movieText(kStageW, kStageH, art, symbols, placements);
}

// One runtime with the screen on its stage and a Drag_Fill over it.
struct DragScreen {
    rt::Runtime runtime;
    rt::ClipPtr root;
    tadpole::Drag_Fill game;
    DragScreen() {
        rt::setCurrentRuntime(&runtime);
        runtime.stage = std::make_shared<rt::Stage>(kStageW, kStageH);
        auto movie = std::make_shared<rt::Movie>(
            benchsupport::parseOrAbort(dragScreenText(), "bench/drag.movie"), "bench/drag.movie");
        root = movie->instantiateRoot();
        runtime.stage->addChild(root);
        root->enterFirstFrame();
        std::vector<int> key;
        for (int i = 0; i < kPairs; ++i) key.push_back(i);
        game.Init("btn", "area", key, root.get());
    }
    ~DragScreen() { tadpole::Common::destroyInstance(); }
    void press(int piece) {
        const Point p = pieceOrigin(piece);
        runtime.stage->pointerMove({p.x + 28, p.y + 28});
        runtime.stage->pointerDown({p.x + 28, p.y + 28});
    }
};

// A path across the whole screen, over pieces, slots and background.
std::vector<Point> fingerPath() {
    std::vector<Point> path;
    for (int i = 0; i < 200; ++i) path.push_back({20 + i * 6.2, 30.0 + (i * 37) % 660});
    return path;
}

// One pointer move while a piece is held: the drag follows, the target and
// hover under the finger are found, the move is dispatched.
void BM_DragMoveAmong100(benchmark::State& state) {
    DragScreen s;
    const auto path = fingerPath();
    s.press(0);
    if (!s.runtime.stage->dragged()) state.SkipWithError("the press started no drag");
    std::size_t i = 0;
    for (auto _ : state) {
        s.runtime.stage->pointerMove(path[i]);
        i = (i + 1) % path.size();
    }
    s.runtime.stage->pointerUp(path[i]);
}
BENCHMARK(BM_DragMoveAmong100)->Unit(benchmark::kMicrosecond);

// A whole drag of one piece onto the last slot: press, ten moves, release
// with the snap, then the check.
void BM_DragAndDropAmong100(benchmark::State& state) {
    DragScreen s;
    const Point target = slotOrigin(kPairs - 1);
    const Point start = pieceOrigin(0);
    for (auto _ : state) {
        s.press(0);
        for (int k = 1; k <= 10; ++k)
            s.runtime.stage->pointerMove({start.x + 28 + (target.x + 10 - start.x) * k / 10,
                                          start.y + 28 + (target.y + 10 - start.y) * k / 10});
        s.runtime.stage->pointerUp({target.x + 10, target.y + 10});
        benchmark::DoNotOptimize(s.game.Check());
        state.PauseTiming();
        s.game.Restart();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DragAndDropAmong100)->Unit(benchmark::kMicrosecond);

}  // namespace
