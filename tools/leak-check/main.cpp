// Opens and closes the volume's activity screens, one after another, for a
// number of cycles in one process, and measures the heap in use: each cycle
// goes from the home screen through the menu to the screen, shows feedback
// and cuts it by leaving, and goes back home. Once the caches have filled,
// the heap is sampled at the same point of every round of the screens, and
// the line through the samples must rise by less than 1 KB a cycle: a single
// pair of samples would read which screen's pictures the caches held at
// either end as growth.
//
//   tadpole_leak_check CYCLES [CONTENT_ROOT]
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Codes/Registration.h"
#include "framework/Base.h"
#include "framework/Common.h"
#include "runtime/input/Stage.h"
#include "volume/VolumeNavigator.h"
#include "volume/VolumeScreens.h"

namespace {

constexpr const char* kLauncher = "index.movie";
// Cycles before the first measure: at least this many, and two rounds of the
// volume's screens, so that every first visit (caches filling) lies behind it.
constexpr std::size_t kSettled = 100;
constexpr double kBytesPerCycle = 1024;  // allowed growth

std::size_t heapInUse() { return mallinfo2().uordblks; }

struct Sample {
    double cycle, heap;
};

// Bytes a cycle by least squares over the samples (at least two).
double slope(const std::vector<Sample>& samples) {
    double cycles = 0, heap = 0;
    for (const auto& s : samples) cycles += s.cycle, heap += s.heap;
    cycles /= static_cast<double>(samples.size());
    heap /= static_cast<double>(samples.size());
    double across = 0, spread = 0;
    for (const auto& s : samples) {
        across += (s.cycle - cycles) * (s.heap - heap);
        spread += (s.cycle - cycles) * (s.cycle - cycles);
    }
    return across / spread;
}

bool clickOn(rt::Harness& h, const rt::DisplayObject& element) {
    const auto at = h.hitPoint(element);
    if (!at) return false;
    h.stage().pointerMove(*at);
    h.stage().pointerDown(*at);
    h.stage().pointerUp(*at);
    h.runtime().clock.runPosted();
    return true;
}

// Clicks the way to `target`; false when it is not reached.
bool goTo(rt::Harness& h, const tadpole::VolumeNavigator& nav, const std::string& target) {
    for (int steps = 0; steps < 40; ++steps) {
        auto next = nav.nextStep(target);
        if (!next) return nav.shown() == target;
        if (!clickOn(h, *next)) h.waitMs(250);  // covered for now (the intro card)
        h.waitMs(50);
    }
    return false;
}

// Cheer or fail over the screen, cut a moment later by leaving.
void showFeedback(rt::Harness& h, const tadpole::VolumeNavigator& nav) {
    auto screens = nav.screensInHost();
    if (screens.empty()) return;
    auto check = screens.back()->childByName("btnCheck");
    if (!check || !clickOn(h, *check))
        if (auto* screen = dynamic_cast<tadpole::Base*>(screens.back().get()))
            screen->ShowCheer(true);
    h.waitMs(400);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: tadpole_leak_check CYCLES [CONTENT_ROOT]\n";
        return 2;
    }
    const std::size_t cycles = std::stoul(argv[1]);
    const std::string root = argc == 3 ? argv[2] : TADPOLE_DEMO_ROOT;
    std::vector<std::string> screens;
    for (auto& s : tadpole::volumeScreens(root, kLauncher))
        if (s != kLauncher && !tadpole::isMenu(s)) screens.push_back(s);
    const std::size_t settle = std::max(kSettled, 2 * screens.size());
    // Three samples at least: the settled one and two rounds after it.
    const std::size_t fewest = settle + 2 * screens.size();
    if (screens.empty() || cycles < fewest) {
        std::cerr << "leak check: needs activity screens and at least " << fewest << " cycles\n";
        return 2;
    }

    int code = 0;
    std::vector<Sample> samples;
    {
        rt::Harness h(rt::PlayerOptions{root, kLauncher, 1, tadpole::registerClasses});
        const rt::CurrentRuntimeScope scope(h.runtime());
        if (!h.started()) {
            std::cerr << "leak check: the player did not start\n";
            return 2;
        }
        const tadpole::VolumeNavigator nav(h, kLauncher);
        for (std::size_t i = 0; i < cycles && code == 0; ++i) {
            const std::string& screen = screens[i % screens.size()];
            if (!goTo(h, nav, screen)) {
                std::cerr << "leak check: cycle " << i + 1 << " did not reach " << screen
                          << " (stopped on " << nav.shown() << ")\n";
                code = 1;
                break;
            }
            showFeedback(h, nav);
            if (!goTo(h, nav, kLauncher)) {
                std::cerr << "leak check: cycle " << i + 1 << " did not get home from " << screen
                          << "\n";
                code = 1;
            }
            // The same screen ends each sampled round, so the caches hold alike.
            if (i + 1 >= settle && (i + 1 - settle) % screens.size() == 0) {
                // The trace and the sound log keep their recent lines, 1,000 to
                // 2,000 of each: emptied at each sample, they weigh alike in all.
                h.runtime().trace.clear();
                h.runtime().sound.clearLog();
                samples.push_back({static_cast<double>(i + 1), static_cast<double>(heapInUse())});
            }
        }
        tadpole::Common::destroyInstance();
    }
    if (code != 0) return code;
    const double perCycle = slope(samples);
    auto [low, high] = std::minmax_element(samples.begin(), samples.end(),
                                           [](auto& a, auto& b) { return a.heap < b.heap; });
    std::printf(
        "leak check: %zu cycles over %zu screens; heap in use at the end of each round from cycle "
        "%zu: %zu samples, %.0f to %.0f bytes; its trend is %+.1f bytes a cycle (limit %.0f)\n",
        cycles, screens.size(), settle, samples.size(), low->heap, high->heap, perCycle,
        kBytesPerCycle);
    return perCycle < kBytesPerCycle ? 0 : 1;
}
