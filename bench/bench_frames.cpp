// One frame of line following on lesson 1's linking game at 1920x1080 (and
// at 3840x2160 for the damaged frame), drawn
// as the window host draws it (only the damaged rectangles) and whole: the
// pointer pressed on the cat moves round a circle, and each iteration is one
// move, the damage found and the frame drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/host/Harness.h"
#include "runtime/input/Stage.h"
#include "runtime/render/DamageTracker.h"
#include "runtime/render/SoftwareRenderer.h"

namespace {

void lineFollowing(benchmark::State& state, bool damaged, int width = 1920, int height = 1080) {
    rt::Harness h(rt::PlayerOptions{TADPOLE_DEMO_ROOT, "index.movie", 1, tadpole::registerClasses});
    // The home screen after its title, lesson 1's menu, its games, the cat.
    bool there = h.started();
    h.waitMs(1100);
    for (const char* path : {"btn0", "a3"}) {
        there = there && h.click(path);
        h.waitMs(500);
    }
    there = there && h.press("btn0");
    if (!there) {
        state.SkipWithError(("cannot reach lesson 1's first game: " + h.lastError()).c_str());
        tadpole::Common::destroyInstance();
        return;
    }
    rt::Stage& stage = h.stage();
    rt::SoftwareRenderer renderer;
    rt::DamageTracker tracker;
    renderer.render(stage, width, height);
    tracker.update(stage, width, height);
    double pixels = 0;
    int i = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double a = i++ / 60.0 * M_PI;
        stage.pointerMove({640 + 250 * std::cos(a), 350 + 200 * std::sin(a)});
        if (damaged) {
            const auto rects = tracker.update(stage, width, height);
            renderer.renderDamaged(stage, width, height, rects);
            for (const auto& r : rects) pixels += static_cast<double>(r.area());
        } else {
            renderer.render(stage, width, height);
            pixels += static_cast<double>(width) * height;
        }
        benchmark::DoNotOptimize(renderer.data());
        benchmark::ClobberMemory();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["max_ms"] = ms.back();
    }
    state.counters["pixels_per_frame"] =
        benchmark::Counter(pixels / std::max<double>(1, static_cast<double>(state.iterations())));
    tadpole::Common::destroyInstance();
}

void BM_LineFollowFrame1080pDamaged(benchmark::State& state) { lineFollowing(state, true); }
void BM_LineFollowFrame1080pWhole(benchmark::State& state) { lineFollowing(state, false); }
void BM_LineFollowFrame4KDamaged(benchmark::State& state) {
    lineFollowing(state, true, 3840, 2160);
}

}  // namespace

BENCHMARK(BM_LineFollowFrame1080pDamaged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineFollowFrame1080pWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineFollowFrame4KDamaged)->Unit(benchmark::kMillisecond);
