// Linking by dragging on a screen of 100 linkable elements: what one pointer
// move costs while a line follows the finger, and a whole press, ten moves and
// release that links two elements. Elements are code-made clips with a 40x40
// text box, so the pointer work and the line are measured, not art.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Games/Link_MultiV3.h"
#include "runtime/display/TextField.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"
#include "runtime/timeline/Clip.h"

namespace {

constexpr int kElements = 100;
constexpr int kColumns = 10;

rt::Point centreOf(int i) {
    return {60.0 + 120 * (i % kColumns) + 20, 40.0 + 64 * (i / kColumns) + 20};
}

// A screen with btn0 ... btn99 and the colour picker color0, already clicked.
struct Screen {
    rt::Runtime runtime;
    rt::ClipPtr root = std::make_shared<rt::Clip>();
    std::vector<std::vector<int>> key = std::vector<std::vector<int>>(kElements);
    tadpole::Link_MultiV3 game;

    Screen() {
        rt::setCurrentRuntime(&runtime);
        runtime.stage = std::make_shared<rt::Stage>(1280, 720);
        runtime.stage->addChild(root);
        for (int i = 0; i <= kElements; ++i) {
            auto e = std::make_shared<rt::Clip>();
            e->setName(i < kElements ? "btn" + std::to_string(i) : "color0");
            const rt::Point c = i < kElements ? centreOf(i) : rt::Point{1200, 680};
            e->setPosition(c.x - 20, c.y - 20);
            auto face = std::make_shared<rt::TextField>();
            face->setBox(40, 40);
            e->addChild(face);
            root->addChild(e);
        }
        game.Init("btn", key, root.get(), root->childByName("color0"));
        click({1220, 700});
    }
    void click(rt::Point p) {
        runtime.stage->pointerMove(p);
        runtime.stage->pointerDown(p);
        runtime.stage->pointerUp(p);
    }
};

// One pointer move while a line follows: the stage finds the target among the
// 100 elements and the line is redrawn to the pointer.
void BM_LinkLineFollowsMoveAmong100(benchmark::State& state) {
    Screen s;
    s.runtime.stage->pointerMove(centreOf(0));
    s.runtime.stage->pointerDown(centreOf(0));
    std::size_t i = 0;
    for (auto _ : state) {
        s.runtime.stage->pointerMove(centreOf(static_cast<int>(i % kElements)));
        ++i;
    }
    s.runtime.stage->pointerUp(centreOf(0));
}
BENCHMARK(BM_LinkLineFollowsMoveAmong100)->Unit(benchmark::kMicrosecond);

// Press on one element, ten moves across the screen, release over another:
// one link made, its line left on the screen. Restarted every 50 links so the
// screen does not fill up with lines.
void BM_LinkByDragAmong100(benchmark::State& state) {
    Screen s;
    int n = 0;
    for (auto _ : state) {
        const int from = n % kElements, to = (n * 37 + 11) % kElements;
        const rt::Point a = centreOf(from), b = centreOf(to == from ? (to + 1) % kElements : to);
        s.runtime.stage->pointerMove(a);
        s.runtime.stage->pointerDown(a);
        for (int k = 1; k <= 10; ++k)
            s.runtime.stage->pointerMove({a.x + (b.x - a.x) * k / 10, a.y + (b.y - a.y) * k / 10});
        s.runtime.stage->pointerUp(b);
        if (++n % 50 == 0) {
            state.PauseTiming();
            s.game.InitState();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LinkByDragAmong100)->Unit(benchmark::kMicrosecond);

}  // namespace
