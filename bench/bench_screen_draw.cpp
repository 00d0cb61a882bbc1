// The draw of every screen of the demo volume at 1920x1080 and at 3840x2160,
// frame by frame:
// the home screen, each lesson's menu and every activity screen beside it, as
// the content has them (the list grows with the volume). Each screen is
// opened through the real navigation and its first 2 s run once with every
// frame drawn, so its art is rasterised (first visits are measured in
// bench_game_screens.cpp); then the child leaves and comes back, and the same
// 2 s run again while the pointer wanders over the screen's buttons, after
// the one picture it arrives with. Only SoftwareRenderer::render is timed,
// once per frame tick.
//
//   build/release/tadpole_bench --benchmark_filter=ScreenDraw
//
// One benchmark per screen and size (counters p50_ms, p99_ms, max_ms), then
// BM_ScreenDrawWorst1080p and BM_ScreenDrawWorst4K: the worst p99 and its
// screen, measuring the screens the filter left out at that size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Codes/Registration.h"
#include "framework/Common.h"
#include "runtime/core/Clock.h"
#include "runtime/host/Harness.h"
#include "runtime/input/Stage.h"
#include "runtime/render/SoftwareRenderer.h"
#include "volume/VolumeNavigator.h"
#include "volume/VolumeScreens.h"

namespace {

constexpr const char* kLauncher = "index.movie";
// The sizes drawn at, with the p99 each screen must stay under.
struct Size {
    const char* name;
    int width, height;
    double p99TargetMs;
};
constexpr Size kSizes[] = {{"1080p", 1920, 1080, 4}, {"4K", 3840, 2160, 8}};
constexpr double kRunMs = 2000;
constexpr double kPointerStep = 18;  // stage units a frame: a child's unhurried hand

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

struct Figures {
    double p50 = 0, p99 = 0, max = 0, mean = 0;
    int frames = 0;
};

// A player with one screen of the volume shown.
class ScreenVisit {
  public:
    ScreenVisit(std::string screen, const Size& size)
        : h_(rt::PlayerOptions{TADPOLE_DEMO_ROOT, kLauncher, 1, tadpole::registerClasses}),
          nav_(h_, kLauncher),
          screen_(std::move(screen)),
          size_(size) {}
    ~ScreenVisit() { tadpole::Common::destroyInstance(); }
    ScreenVisit(const ScreenVisit&) = delete;
    ScreenVisit& operator=(const ScreenVisit&) = delete;

    // The draw times of the screen's first 2 s on a second visit; why not, or "".
    std::string measure(Figures& out) {
        const rt::CurrentRuntimeScope scope(h_.runtime());
        if (!h_.started()) return "the player did not start: is the demo volume built?";
        if (!goTo(screen_))
            return "did not reach " + screen_ + " (stopped on " + nav_.shown() + ")";
        run(nullptr);
        if (!goTo(elsewhere()) || !goTo(screen_)) return "could not leave and come back";
        // The picture the screen arrives with may rasterise art decoded again
        // on the way back: that belongs to opening it, not to its frames.
        renderer_.render(h_.stage(), size_.width, size_.height);
        std::vector<double> ms;
        run(&ms);
        out.frames = static_cast<int>(ms.size());
        out.p50 = percentile(ms, 0.50);
        out.p99 = percentile(ms, 0.99);
        out.max = percentile(ms, 1.0);
        for (double t : ms) out.mean += t / static_cast<double>(ms.size());
        return "";
    }

  private:
    bool clickOn(const rt::DisplayObject& element) {
        const auto at = h_.hitPoint(element);
        if (!at) return false;
        h_.stage().pointerMove(*at);
        h_.stage().pointerDown(*at);
        h_.stage().pointerUp(*at);
        h_.runtime().clock.runPosted();
        return true;
    }
    bool goTo(const std::string& target) {
        for (int steps = 0; steps < 40; ++steps) {
            auto next = nav_.nextStep(target);
            if (!next) return nav_.shown() == target;
            if (!clickOn(*next)) h_.waitMs(250);  // covered for now (the intro card)
            h_.waitMs(50);
        }
        return false;
    }
    // A screen to step away to: the lesson's menu from an activity, home from
    // a menu, the first menu from home.
    std::string elsewhere() const;

    // Frame ticks for kRunMs, each drawn; times the draws into `ms` when given.
    void run(std::vector<double>* ms) {
        std::vector<rt::Point> stops;
        for (const auto& button : nav_.standardButtons())
            if (auto at = h_.hitPoint(*button, 17)) stops.push_back(*at);
        if (stops.empty())
            stops.push_back({h_.stage().stageWidth() / 2, h_.stage().stageHeight() / 2});
        rt::Point at = stops.back();
        std::size_t next = 0;
        const int frames =
            static_cast<int>(std::lround(kRunMs / h_.runtime().clock.frameInterval()));
        for (int f = 0; f < frames; ++f) {
            const rt::Point to = stops[next];
            const double dx = to.x - at.x, dy = to.y - at.y, d = std::hypot(dx, dy);
            if (d <= kPointerStep) {
                at = to;
                next = (next + 1) % stops.size();
            } else {
                at = {at.x + dx / d * kPointerStep, at.y + dy / d * kPointerStep};
            }
            h_.stage().pointerMove(at);
            h_.waitFrames(1);
            const auto t0 = std::chrono::steady_clock::now();
            renderer_.render(h_.stage(), size_.width, size_.height);
            benchmark::DoNotOptimize(renderer_.pixels().data());
            benchmark::ClobberMemory();
            const auto t1 = std::chrono::steady_clock::now();
            if (ms) ms->push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
    }

    rt::Harness h_;
    tadpole::VolumeNavigator nav_;
    std::string screen_;
    Size size_;
    rt::SoftwareRenderer renderer_;
};

std::vector<std::string>& screens() {
    static std::vector<std::string> list = tadpole::volumeScreens(TADPOLE_DEMO_ROOT, kLauncher);
    return list;
}

std::string ScreenVisit::elsewhere() const {
    if (tadpole::isMenu(screen_)) return kLauncher;
    const int lesson = tadpole::lessonOf(screen_);
    for (const auto& s : screens())
        if (tadpole::isMenu(s) && (lesson == 0 || tadpole::lessonOf(s) == lesson)) return s;
    return kLauncher;
}

// What this process has measured at a size, by screen.
std::map<std::string, Figures>& measured(const Size& size) {
    static std::map<std::string, std::map<std::string, Figures>> figures;
    return figures[size.name];
}

void BM_ScreenDraw(benchmark::State& state, const std::string& screen, const Size& size) {
    Figures f;
    for (auto _ : state) {
        ScreenVisit visit(screen, size);
        const std::string error = visit.measure(f);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(f.mean / 1e3);
    }
    measured(size)[screen] = f;
    state.counters["frames"] = f.frames;
    state.counters["p50_ms"] = f.p50;
    state.counters["p99_ms"] = f.p99;
    state.counters["max_ms"] = f.max;
}

// The worst screen by p99, named in the label; the spread of the screens'
// p99s as counters, and a table of every screen on stderr.
void BM_ScreenDrawWorst(benchmark::State& state, const Size& size) {
    for (auto _ : state) {
        for (const auto& screen : screens()) {
            if (measured(size).count(screen)) continue;
            Figures f;
            ScreenVisit visit(screen, size);
            if (const std::string error = visit.measure(f); !error.empty()) {
                state.SkipWithError((screen + ": " + error).c_str());
                return;
            }
            measured(size)[screen] = f;
        }
    }
    std::vector<double> p99s;
    std::string worst;
    double worstP99 = -1, worstP50 = 0;
    int over = 0;
    std::fprintf(stderr, "%-36s %8s %8s %8s  (%s)\n", "screen", "p50 ms", "p99 ms", "max ms",
                 size.name);
    for (const auto& screen : screens()) {
        const Figures& f = measured(size)[screen];
        std::fprintf(stderr, "%-36s %8.2f %8.2f %8.2f\n", screen.c_str(), f.p50, f.p99, f.max);
        p99s.push_back(f.p99);
        if (f.p99 >= size.p99TargetMs) ++over;
        if (f.p99 > worstP99) {
            worstP99 = f.p99;
            worstP50 = f.p50;
            worst = screen;
        }
    }
    state.SetLabel("worst " + worst);
    state.counters["screens"] = static_cast<double>(screens().size());
    state.counters["worst_p99_ms"] = worstP99;
    state.counters["worst_p50_ms"] = worstP50;
    state.counters["median_p99_ms"] = percentile(p99s, 0.5);
    state.counters["p90_of_p99_ms"] = percentile(p99s, 0.9);
    state.counters["screens_over_target"] = over;
}

// Registered when the program starts, from the content as it is then.
const bool registered = [] {
    for (const Size& size : kSizes) {
        const std::string name = size.name;
        for (const auto& screen : screens())
            benchmark::RegisterBenchmark(("BM_ScreenDraw" + name + "/" + screen).c_str(),
                                         BM_ScreenDraw, screen, size)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ScreenDrawWorst" + name).c_str(), BM_ScreenDrawWorst,
                                     size)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
