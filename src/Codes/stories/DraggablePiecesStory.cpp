#include "Codes/stories/DraggablePiecesStory.h"

#include "framework/ElementNeeds.h"
#include "framework/Elements.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"
#include "runtime/events/Event.h"
#include "runtime/input/Stage.h"

namespace tadpole {

DraggablePiecesStory::~DraggablePiecesStory() { LetGo(); }

namespace {

const ElementRun run{.prefix = "a", .first = 1, .count = DraggablePiecesStory::kPieces};

}  // namespace

ElementNeeds DraggablePiecesStory::elements() {
    ElementNeeds needs;
    needs.add(run);
    return needs;
}

void DraggablePiecesStory::InitGame() {
    wireRestart();
    for (int i = 0; i < run.count; ++i) {
        auto piece = findElement(*this, run.name(i));
        pieces.push_back(piece);
        starts.push_back(piece ? rt::Point{piece->x(), piece->y()} : rt::Point{});
        if (!piece) continue;
        std::weak_ptr<rt::DisplayObject> weak = piece;
        listeners.add(piece, rt::events::Press, [this, weak](rt::Event&) {
            if (auto p = weak.lock()) Grab(p);
        });
    }
}

void DraggablePiecesStory::Grab(const rt::DisplayObjectPtr& piece) {
    rt::Stage* stage = piece->stage();
    if (!stage) return;
    stage->startDrag(piece);  // keeps the grab offset; the piece keeps its depth
    held = piece;
    release.arm([this] { LetGo(); });
}

void DraggablePiecesStory::LetGo() {
    release.disarm();
    auto piece = held.lock();
    held.reset();
    if (!piece) return;
    if (rt::Stage* stage = piece->stage(); stage && stage->dragged() == piece) stage->stopDrag();
}

void DraggablePiecesStory::Restart() {
    rt::runtime().sound.stopAll();
    LetGo();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]) pieces[i]->setPosition(starts[i].x, starts[i].y);
}

}  // namespace tadpole
