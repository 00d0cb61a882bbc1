#include "framework/Games/DrawLine.h"

#include "runtime/core/Runtime.h"

namespace tadpole {

DrawLine::~DrawLine() { StopLine(); }

void DrawLine::InitLine(double thickness, std::uint32_t colour, rt::Container* c) {
    lineThickness = thickness;
    lineColor = colour;
    container = c;
    tempLines.clear();
}

void DrawLine::StartDraw() {
    auto stage = rt::runtime().stage;
    if (!container || !stage) return;
    line = std::make_shared<rt::Shape>();
    // The end of a line in progress is always under the pointer: it must never
    // take the click meant for the element beneath.
    line->setMouseEnabled(false);
    line->lineStyle(lineThickness, lineColor, 1);
    container->addChild(line);
    const rt::Point p = stage->pointer();
    x0 = p.x;
    y0 = p.y;
    tempLines.push_back(line);
    if (!moveToken) {
        followedStage = stage;
        rt::Stage* s = stage.get();
        moveToken = stage->addEventListener(rt::events::Move,
                                            [this, s](rt::Event&) { Follow(s->pointer()); });
    }
}

void DrawLine::Follow(rt::Point pointer) {
    // A screen unloaded with a line in progress (return to the menu) stays alive
    // until the menu replaces it; its line must stop following then, not on release.
    if (container && container->inert()) {
        StopLine();
        return;
    }
    if (!line) return;
    line->clear();
    line->lineStyle(lineThickness, lineColor, 1);
    line->moveTo(x0, y0);
    line->lineTo(pointer.x, pointer.y);
}

void DrawLine::StopLine() {
    if (!moveToken) return;
    if (auto stage = followedStage.lock()) stage->removeEventListener(moveToken);
    moveToken = {};
    followedStage.reset();
}

bool DrawLine::Shows(const rt::Shape& l) const { return container && l.parent() == container; }

void DrawLine::RemoveFromContainer(const std::shared_ptr<rt::Shape>& l) {
    if (l && Shows(*l)) container->removeChild(l);
}

void DrawLine::ClearLines() {
    for (auto& l : tempLines) {
        if (l && Shows(*l)) {
            container->removeChild(l);
            l.reset();
        }
    }
}

void DrawLine::DelLine(const std::shared_ptr<rt::Shape>& l) { RemoveFromContainer(l); }

void DrawLine::ClearLastLine() {
    if (tempLines.empty()) return;
    RemoveFromContainer(tempLines.back());
    tempLines.pop_back();
}

}  // namespace tadpole
