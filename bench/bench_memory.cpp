// Memory of the headless host with each lesson of the demo volume open: every
// lesson's menu and every screen it can open, each drawn at 1920x1080, while
// the resident set is sampled after each picture. Run it on its own
// (--benchmark_filter=VolumeWalk): the figure is the process's resident set,
// so what other benchmarks left in the heap counts too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/host/Harness.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Loader.h"
#include "runtime/render/SoftwareRenderer.h"

namespace {

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void BM_VolumeWalkResidentAt1080p(benchmark::State& state) {
    const double before = residentMiB();
    double peak = 0, atHome = 0, caches = 0;
    int screens = 0;
    for (auto _ : state) {
        std::optional<rt::Harness> h;
        h.emplace(rt::PlayerOptions{TADPOLE_DEMO_ROOT, "index.movie", 1, tadpole::registerClasses});
        if (!h->started()) {
            state.SkipWithError("the player did not start: is the demo volume built?");
            tadpole::Common::destroyInstance();
            break;
        }
        rt::SoftwareRenderer renderer;
        auto picture = [&] {
            h->waitMs(300);
            renderer.render(h->stage(), 1920, 1080);
            peak = std::max(peak, residentMiB());
            caches = std::max(caches, static_cast<double>(h->runtime().art->rasterBytes() +
                                                          h->runtime().art->decodedBytes() +
                                                          h->runtime().loader.cachedBytes()) /
                                          (1 << 20));
            ++screens;
        };
        h->waitMs(1100);
        picture();
        atHome = residentMiB();
        for (int lesson = 0; lesson < 20; ++lesson) {
            const int page = lesson / 10;
            h->click("btnPage" + std::to_string(page));
            if (!h->click("btn" + std::to_string(lesson % 10))) continue;
            picture();
            for (const char* entry : {"a1", "a2", "a3", "a4"}) {
                if (!h->click(entry)) continue;
                picture();
                // Along the chain while there is a next screen.
                for (int step = 0; step < 8 && h->click("btnNext"); ++step) picture();
                h->click("btnReturn");
            }
            h->click("btnBack");
            h->waitMs(100);
        }
        tadpole::Common::destroyInstance();
        h.reset();
    }
    state.counters["before_MiB"] = before;
    state.counters["peak_MiB"] = peak;
    state.counters["home_MiB"] = atHome;
    state.counters["caches_MiB"] = caches;
    state.counters["pictures"] = screens;
}

}  // namespace

BENCHMARK(BM_VolumeWalkResidentAt1080p)->Unit(benchmark::kMillisecond)->Iterations(1);
