// What drawing and sticker play cost: a drawing board full of strokes drawn at
// 1920x1080 with one new segment per frame, and one sticker dragged over a
// scene of 100.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/Common.h"
#include "framework/Games/Drag_Free_CopyInHost.h"
#include "framework/Games/DrawingBoard.h"
#include "runtime/display/Picture.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/render/SoftwareRenderer.h"

namespace {

constexpr double kStageW = 1280, kStageH = 720;
// The board spans x 140 to 1140 and y 60 to 660, which leaves a column free on each side for the
// tools.
constexpr double kBoardX = 140, kBoardY = 60, kBoardW = 1000, kBoardH = 600;

std::string svgRect(double w, double h, const char* fill, int radius = 0) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' rx='" + std::to_string(radius) + "' fill='" + fill +
           "' stroke='#555' stroke-width='4'/></svg>";
}

rt::ClipPtr clipWithArt(rt::Runtime& runtime, const std::string& name, double x, double y,
                        const std::string& svg) {
    auto clip = std::make_shared<rt::Clip>();
    clip->setName(name);
    clip->setPosition(x, y);
    clip->addChild(std::make_shared<rt::Picture>(runtime.art->fromSvgText(svg, "bench:" + name)));
    return clip;
}

// Nearest-rank percentile on a sorted copy, with p in (0, 1]. For 2000 values p = 0.99 gives rank
// 1980, index 1979, and p = 1.0 gives the largest value. An empty list gives 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// A 1280x720 drawing screen: background, board, palette, thickness buttons, pen.
struct DrawingScreen {
    // Declared first, so it is destroyed last, after the board and the screen.
    rt::Runtime runtime;
    std::shared_ptr<rt::Clip> screen = std::make_shared<rt::Clip>();
    tadpole::DrawingBoard board;
    // The fixed seed makes the pen take the same path on each run with the same standard library.
    std::mt19937 random{7};
    rt::Point at{kBoardX + kBoardW / 2, kBoardY + kBoardH / 2};
    double heading = 0;

    // The runtime is made current before anything else is built, and the board is set up last,
    // once the named clips it is given through the screen are in place.
    DrawingScreen() {
        rt::setCurrentRuntime(&runtime);
        runtime.stage = std::make_shared<rt::Stage>(kStageW, kStageH);
        runtime.stage->addChild(screen);
        screen->addChild(
            clipWithArt(runtime, "background", 0, 0, svgRect(kStageW, kStageH, "#fdf6e3")));
        screen->addChild(clipWithArt(runtime, "mcBoard", kBoardX, kBoardY,
                                     svgRect(kBoardW, kBoardH, "#ffffff", 24)));
        auto palette = std::make_shared<rt::Clip>();
        palette->setName("mcColorBoard");
        for (int i = 0; i < 4; ++i)
            palette->addChild(clipWithArt(runtime, "btnC" + std::to_string(i), 20, 80.0 + 70 * i,
                                          svgRect(50, 50, "#c33", 25)));
        screen->addChild(palette);
        auto region = std::make_shared<rt::Clip>();
        region->setName("region");
        for (int i = 1; i <= 4; ++i)
            region->addChild(clipWithArt(runtime, "btnL" + std::to_string(i), 1180, 10.0 + 70 * i,
                                         svgRect(50, 50, "#36c", 8)));
        screen->addChild(region);
        screen->addChild(clipWithArt(runtime, "mcPen", 0, 0, svgRect(30, 60, "#963", 6)));
        board.InitDrawWithTools(screen.get());
    }

    // A wandering pen: one segment of 4 to 12 pixels per move, turning
    // gently, kept inside the board; a new stroke every 250 segments.
    rt::Point nextPoint() {
        // The step is drawn separately for x and y, so a move need not follow the heading exactly,
        // yet its length still stays between 4 and 12.
        std::uniform_real_distribution<double> turn(-0.5, 0.5), step(4, 12);
        heading += turn(random);
        rt::Point p{at.x + std::cos(heading) * step(random),
                    at.y + std::sin(heading) * step(random)};
        // The pen keeps 30 pixels from the board's edge: x 170 to 1110, y 90 to 630. A point
        // outside is dropped, the heading turns half round and the old point is returned, so that
        // call does not move the pen.
        if (p.x < kBoardX + 30 || p.x > kBoardX + kBoardW - 30 || p.y < kBoardY + 30 ||
            p.y > kBoardY + kBoardH - 30) {
            heading += M_PI;
            p = at;
        }
        return at = p;
    }
    void press() { runtime.stage->pointerDown(at); }
    void move() {
        // Needs press() first, because the last stroke is read right after the move and there must
        // be one.
        runtime.stage->pointerMove(nextPoint());
        // The limit counts points, so a full stroke has 249 segments. The next one starts at the
        // same point where this one ended.
        if (board.Strokes()->strokes().back().points.size() >= 250) {
            runtime.stage->pointerUp(at);
            runtime.stage->pointerDown(at);
        }
    }
    std::size_t segments() const {
        // A stroke of n points has n - 1 segments: strokes of 250, 250 and 100 points give 249 +
        // 249 + 99 = 597. Each stroke must hold at least one point, as the subtraction is
        // unsigned.
        std::size_t n = 0;
        for (const auto& s : board.Strokes()->strokes()) n += s.points.size() - 1;
        return n;
    }
};

// A board already holding 20,000 segments; each iteration adds one segment
// (a pointer move), runs the frame (pen following) and renders at 1920x1080.
// The iteration time is the render alone; the counters give its percentiles
// and those of the move and frame work.
void BM_DrawingBoardFrame1080p(benchmark::State& state) {
    DrawingScreen s;
    rt::SoftwareRenderer renderer;
    s.runtime.stage->pointerMove(s.at);
    // Opens the first stroke; filling the board to 20,000 segments then takes 81 strokes, since 80
    // full ones give only 19,920.
    s.press();
    while (s.segments() < 20000) s.move();
    s.runtime.stage->tick();
    renderer.render(*s.runtime.stage, 1920, 1080);  // art rasterised, strokes cached

    std::vector<double> renders, inputs;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        // From t0 to t1 is the move and the tick, from t1 to t2 the render. Only the second span
        // is reported as the iteration's time; the first goes into its own list.
        const auto t0 = Clock::now();
        s.move();
        s.runtime.stage->tick();
        const auto t1 = Clock::now();
        renderer.render(*s.runtime.stage, 1920, 1080);
        benchmark::DoNotOptimize(renderer.pixels().data());
        const auto t2 = Clock::now();
        const double render = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(render);
        renders.push_back(render * 1e3);
        inputs.push_back(std::chrono::duration<double>(t1 - t0).count() * 1e3);
    }
    state.counters["segments"] = static_cast<double>(s.segments());
    state.counters["render_p50_ms"] = percentile(renders, 0.50);
    state.counters["render_p99_ms"] = percentile(renders, 0.99);
    state.counters["render_max_ms"] = percentile(renders, 1.0);
    state.counters["move_frame_p99_ms"] = percentile(inputs, 0.99);
}
// The fixed count gives the percentiles 2000 samples and keeps the board's growth during the run
// to about a tenth of its starting size.
BENCHMARK(BM_DrawingBoardFrame1080p)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One sticker dragged over a scene of 100 sticker copies: the cost of one
// pointer move (follow, target search among the 100, hover).
void BM_StickerDragOver100(benchmark::State& state) {
    rt::Runtime runtime;
    rt::setCurrentRuntime(&runtime);
    runtime.stage = std::make_shared<rt::Stage>(kStageW, kStageH);
    auto screen = std::make_shared<rt::Clip>();
    runtime.stage->addChild(screen);
    auto host = std::make_shared<rt::Clip>();
    host->setName("host");
    screen->addChild(host);
    auto panel = std::make_shared<rt::Clip>();
    panel->setName("panelHost");
    // With btn0 at the panel's origin and 80 wide, the sticker covers x 1180 to 1260 and y 0 to
    // 80, so a press at (1200, 20) lands on it.
    panel->setX(1180);
    panel->addChild(clipWithArt(runtime, "btn0", 0, 0, svgRect(80, 80, "#6c3", 20)));
    screen->addChild(panel);
    {
        tadpole::Drag_Free_CopyInHost copies;
        copies.InitGame(1, "btn", {101}, screen.get());
        // Each round drags one sticker out of the panel to a grid of ten columns 110 apart and ten
        // rows 65 apart: i = 37 is dropped at (810, 235), the last one at (1030, 625).
        for (int i = 0; i < 100; ++i) {
            runtime.stage->pointerMove({1200, 20});
            runtime.stage->pointerDown({1200, 20});
            const rt::Point drop{40.0 + (i % 10) * 110, 40.0 + (i / 10) * 65};
            runtime.stage->pointerMove(drop);
            runtime.stage->pointerUp(drop);
        }
        runtime.stage->pointerMove({45, 45});
        runtime.stage->pointerDown({45, 45});  // holds the first copy
        double x = 45;
        for (auto _ : state) {
            // Moves 7 pixels right per iteration up to 1102, the first value above 1100, then
            // starts again at 45. The height of 300 is that of the fifth row of drops, 40 + 4 *
            // 65.
            x = x > 1100 ? 45 : x + 7;
            runtime.stage->pointerMove({x, 300});
        }
        runtime.stage->pointerUp({x, 300});
        // Read from the host before the game ends, so the result shows how many children the drag
        // really ran over.
        state.counters["elements"] = static_cast<double>(host->numChildren());
    }
    tadpole::Common::destroyInstance();
    // The current runtime is a local of this function, so the pointer to it is cleared before it
    // goes out of scope, and only after the shared services are gone.
    rt::setCurrentRuntime(nullptr);
}
BENCHMARK(BM_StickerDragOver100)->Unit(benchmark::kMicrosecond);

}  // namespace
