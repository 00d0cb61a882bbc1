// One picture of Drag_ClassifyV3 dragged across a screen of 100 elements: the
// cost of one pointer move while it is held (following, hit test, hover).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/Common.h"
#include "framework/Games/Drag_ClassifyV3.h"
#include "runtime/display/Shape.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"

namespace {

// The decoration is what remains of the total: 100 - 4 regions - 20 pictures = 76 clips.
constexpr int kElements = 100;  // pictures, regions and decoration together
constexpr int kPictures = 20;
constexpr int kRegions = 4;

// The body is a single horizontal line as thick as it is long, so with size 50 it fills about
// 50x50 pixels from the clip's origin.
std::shared_ptr<rt::Clip> blob(const std::string& name, double x, double y, double size) {
    auto c = std::make_shared<rt::Clip>();
    c->setName(name);
    auto s = std::make_shared<rt::Shape>();
    s->lineStyle(size, 0x66AA33);
    s->moveTo(0, size / 2);
    s->lineTo(size, size / 2);
    c->addChild(s);
    c->setPosition(x, y);
    return c;
}

void BM_DragClassifyPointerMove(benchmark::State& state) {
    rt::Runtime player;
    rt::CurrentRuntimeScope scope(player);
    player.stage = std::make_shared<rt::Stage>(1280, 720);
    auto screen = std::make_shared<rt::Clip>();
    player.stage->addChild(screen);
    for (int j = 0; j < kRegions; ++j)
        screen->addChild(blob("area" + std::to_string(j), 80 + 300.0 * j, 60, 200));
    for (int k = 0; k < kElements - kRegions - kPictures; ++k)
        screen->addChild(blob("deco" + std::to_string(k), 16.0 * k, 300 + 3.0 * k, 30));
    for (int i = 0; i < kPictures; ++i)
        screen->addChild(blob("btn" + std::to_string(i), 60.0 * i, 620, 50));

    {
        // The inner block ends the game before the shared services are destroyed, while the player
        // and its stage still exist.
        tadpole::Drag_ClassifyV3 game;
        game.InitGame("btn", "area", kRegions, std::vector<int>(kPictures, -2), screen.get(), true);
        // The middle of btn0, which sits at (0, 620) and is 50 wide: 0 + 25, 620 + 25.
        player.stage->pointerMove({25, 645});
        player.stage->pointerDown({25, 645});
        if (!player.stage->dragged()) state.SkipWithError("the picture was not picked up");
        int step = 0;
        for (auto _ : state) {
            // Back and forth over the decoration and the regions.
            const double t = (step++ % 200) / 200.0;
            // Each move goes 6 pixels right and 2.8 up; step 100 gives t = 0.5 and the point (625,
            // 365). After step 199, at about (1219, 88), the pointer jumps back to the start.
            player.stage->pointerMove({25 + 1200 * t, 645 - 560 * t});
        }
        player.stage->pointerUp({25, 645});
        benchmark::DoNotOptimize(game.Check());
    }
    tadpole::Common::destroyInstance();
}
BENCHMARK(BM_DragClassifyPointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace
