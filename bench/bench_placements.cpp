// Building a timeline of many placements: pictures of one art, the way a
// movie at the object limit (100,000 display objects) places them. The
// limits bound time as well as objects only when placing costs the same for
// each child however many there are.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/art/ArtLibrary.h"
#include "runtime/content/MovieData.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"

namespace {

rt::Placement picture(int depth, int from, int to) {
    rt::Placement p;
    p.kind = rt::Placement::Kind::Art;
    p.ref = "dot";
    p.depth = depth;
    p.from = from;
    p.to = to;
    p.transform.x = depth % 1000;
    p.transform.y = depth / 1000;
    return p;
}

std::shared_ptr<rt::MovieData> movieWith(int frames) {
    auto d = std::make_shared<rt::MovieData>();
    d->art["dot"] = {"dot",
                     "",
                     "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                     "<circle cx='2' cy='2' r='2'/></svg>",
                     {}};
    d->root.totalFrames = frames;
    d->root.actions[1] = {{rt::Action::Kind::Stop, 0, ""}};
    return d;
}

struct World {
    rt::Runtime runtime;
    World() {
        rt::setCurrentRuntime(&runtime);
        runtime.stage = std::make_shared<rt::Stage>(1280, 720);
    }
    ~World() { rt::setCurrentRuntime(nullptr); }
};

// N pictures on frame 1 of the root, built and entered on the stage.
void BM_BuildTimelineOfPlacements(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    auto data = movieWith(1);
    for (int i = 1; i <= n; ++i) data->root.placements.push_back(picture(i, 1, 1));
    for (auto _ : state) {
        auto movie = std::make_shared<rt::Movie>(data, "bench/placements.movie");
        auto root = movie->instantiateRoot();
        world.runtime.stage->addChild(root);
        root->enterFirstFrame();
        benchmark::DoNotOptimize(root->numChildren());
        state.PauseTiming();
        world.runtime.stage->removeChild(root);
        root.reset();
        movie.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BuildTimelineOfPlacements)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// The worst a frame can ask: N/2 pictures kept on both frames and N/2 more
// coming and going below them, each frame of a two-frame loop.
void BM_FrameSwapsHalfOfThePlacementsBelowTheOthers(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    auto data = movieWith(2);
    data->root.actions.clear();
    for (int i = 1; i <= n / 2; ++i) data->root.placements.push_back(picture(i, 2, 2));
    for (int i = n / 2 + 1; i <= n; ++i) data->root.placements.push_back(picture(i, 1, 2));
    auto movie = std::make_shared<rt::Movie>(data, "bench/placements.movie");
    auto root = movie->instantiateRoot();
    world.runtime.stage->addChild(root);
    root->enterFirstFrame();
    for (auto _ : state) {
        root->gotoAndStop(root->currentFrame() == 1 ? 2 : 1);
        benchmark::DoNotOptimize(root->numChildren());
    }
    state.SetItemsProcessed(state.iterations() * n / 2);
}
BENCHMARK(BM_FrameSwapsHalfOfThePlacementsBelowTheOthers)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
