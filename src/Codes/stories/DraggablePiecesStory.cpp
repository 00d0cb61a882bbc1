/*
 * Lets the child drag a story's pieces and returns them on restart. InitGame records each piece
 * with its starting point, and Restart walks both lists by the same index.
 */
#include "Codes/stories/DraggablePiecesStory.h"

#include "framework/ElementNeeds.h"
#include "framework/FoundElements.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

const ElementRun run{.prefix = "a", .first = 1, .count = DraggablePiecesStory::kPieces};

}  // namespace

ElementNeeds DraggablePiecesStory::elements() {
    ElementNeeds needs;
    needs.add(run, ElementKind::Any);
    return needs;
}

void DraggablePiecesStory::InitGame() {
    wireRestart();
    const FoundElements found(*this, elements());
    found.report(*this);
    for (int i = 0; i < run.count; ++i) {
        auto piece = found.element(run.name(i));
        pieces.push_back(piece);
        // A missing piece gets a placeholder point, so the later indexes still match.
        starts.push_back(piece ? rt::Point{piece->x(), piece->y()} : rt::Point{});
        hold.add(piece);
    }
}

void DraggablePiecesStory::Restart() {
    rt::runtime().sound.stopAll();
    // The drag ends before the pieces move, so none stays held after returning.
    hold.end();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]) pieces[i]->setPosition(starts[i].x, starts[i].y);
}

}  // namespace tadpole
