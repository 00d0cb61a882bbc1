// Opens and closes the volume's activity screens, one after another, for a
// number of cycles in one process, and measures the heap in use: each cycle
// goes from the home screen through the menu to the screen, shows feedback
// and cuts it by leaving, and goes back home. The heap after the first
// hundred cycles and after the last must differ by less than 1 KB a cycle.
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
    if (screens.empty() || cycles <= settle) {
        std::cerr << "leak check: needs activity screens and more than " << settle << " cycles\n";
        return 2;
    }

    int code = 0;
    std::size_t settled = 0, last = 0;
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
            if (i + 1 == settle) settled = heapInUse();
        }
        last = heapInUse();
        tadpole::Common::destroyInstance();
    }
    if (code != 0) return code;
    const double perCycle =
        (static_cast<double>(last) - static_cast<double>(settled)) / (cycles - settle);
    std::printf(
        "leak check: %zu cycles over %zu screens; heap in use %zu bytes after %zu cycles, %zu "
        "after %zu: %.1f bytes a cycle (limit %.0f)\n",
        cycles, screens.size(), settled, settle, last, cycles, perCycle, kBytesPerCycle);
    return perCycle < kBytesPerCycle ? 0 : 1;
}
