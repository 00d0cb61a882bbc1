#include "Codes/practice/ShapeMatchScreen.h"

#include <string>

#include "framework/Elements.h"

namespace tadpole {

void ShapeMatchScreen::InitGame() {
    InitDrop("shape matching");
    // Still there for the touch tests, never seen.
    for (const auto& target : Targets())
        if (target) {
            target->setAlpha(0);
            target->setMouseEnabled(false);
        }
    std::string kindless;
    for (const auto& list : {Items(), Targets()})
        for (const auto& element : list)
            if (element && KindOf(*element) < 0)
                kindless += (kindless.empty() ? "" : ", ") + element->name();
    if (!kindless.empty())
        problem(kindless + ": not instances of a symbol mc1, mc2, ...; they match nothing");
    ownTask(true);
}

int ShapeMatchScreen::KindOf(const rt::Clip& element) {
    return numberAfter(element.className(), "mc");
}

bool ShapeMatchScreen::Touches(const rt::ClipPtr& item, const rt::ClipPtr& target) const {
    if (!item || !target) return false;
    if (options_.touch == Touch::Boxes)
        return item->stageBounds().intersects(target->stageBounds());
    const rt::Container* parent = target->parent();
    if (!parent) return false;
    return item->stageBounds().contains(parent->localToGlobal({target->x(), target->y()}));
}

void ShapeMatchScreen::Dropped(std::size_t i) {
    const auto& item = Items()[i];
    // Every target in turn, from where the item stands after the snaps before:
    // across two targets it ends on the later one it still touches.
    for (const auto& target : Targets())
        if (Touches(item, target)) item->setPosition(target->x(), target->y());
}

std::optional<bool> ShapeMatchScreen::Judge() {
    int matched = 0;
    for (const auto& item : Items()) {
        bool onItsKind = false;
        for (const auto& target : Targets()) {
            if (!Touches(item, target)) continue;
            if (KindOf(*item) != KindOf(*target)) return false;
            onItsKind = true;
        }
        // Counted once, even when it touches two targets of its kind.
        if (onItsKind) ++matched;
    }
    return matched == options_.count;
}

}  // namespace tadpole
