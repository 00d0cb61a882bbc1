/*
 * Turns presses and releases reported by the hold into piece drags, and offers subclasses the
 * geometry to judge a drop. Setup fills the piece and slot lists by number and registers each
 * found piece with the hold; a release then reaches the subclass through Dropped. Slot hits are
 * tested in stage coordinates, while snapping and SitsOn work with the elements' own x and y.
 */
#include "framework/Games/PieceDrag.h"

#include "framework/Common.h"
#include "framework/Elements.h"
#include "framework/FoundElements.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

PieceDrag::PieceDrag() {
    hold.onPress([this](const rt::DisplayObjectPtr& piece) {
        // Read at press time, so the value Setup stores later still takes effect.
        if (raisesOnPress) Common::getInstance().SetTop(piece.get());
    });
    hold.onDrop([this](const rt::DisplayObjectPtr& piece) { Dropped(*piece); });
}

PieceDrag::~PieceDrag() = default;

ElementNeeds PieceDrag::elements(const std::string& btnName, std::size_t btnCount,
                                 const std::string& areaName, std::size_t areaCount) {
    ElementNeeds needs;
    needs.add(ElementRun{.prefix = btnName, .count = static_cast<int>(btnCount)}, ElementKind::Any);
    needs.addDropPlaces(ElementRun{.prefix = areaName, .count = static_cast<int>(areaCount)},
                        ElementKind::Any);
    return needs;
}

void PieceDrag::Setup(const std::string& btnName, std::size_t btnCount, const std::string& areaName,
                      std::size_t areaCount, rt::Clip* screen, bool raise) {
    hold.clear();
    container = screen;
    raisesOnPress = raise;
    areaPrefix = areaName;
    // Sized up front with nulls, so index i always matches the element numbered i, even when some
    // are missing.
    btns.assign(btnCount, nullptr);
    areas.assign(areaCount, nullptr);
    if (!container) return;
    const FoundElements found(*container, elements(btnName, btnCount, areaName, areaCount));
    found.report(*container);
    for (std::size_t i = 0; i < areaCount; ++i)
        areas[i] = found.element(areaName + std::to_string(i));
    for (std::size_t i = 0; i < btnCount; ++i) {
        auto piece = found.element(btnName + std::to_string(i));
        if (!piece) continue;
        // Recorded before any drag can move the piece; this is its way home.
        piece->setProp("pos", rt::Point{piece->x(), piece->y()});
        hold.add(piece);
        btns[i] = std::move(piece);
    }
}

void PieceDrag::EndDrag() { hold.end(); }

void PieceDrag::PutPiecesBack() {
    // The drag ends first, otherwise the held piece could go on following the pointer after its
    // reset.
    EndDrag();
    Common::getInstance().ResetBtnPos(btns);
}

int PieceDrag::SlotUnder(const rt::DisplayObject& piece) const {
    const rt::Point at = OriginOnStage(piece);
    // Where slots overlap, the lowest number wins.
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i] && areas[i]->stageBounds().contains(at)) return static_cast<int>(i);
    return -1;
}

bool PieceDrag::SnapToSlot(rt::DisplayObject& piece) const {
    const int slot = SlotUnder(piece);
    if (slot < 0) return false;
    const auto& target = *areas[static_cast<std::size_t>(slot)];
    // Copies the slot's local x and y unconverted, so piece and slot need parents that share one
    // coordinate space.
    piece.setPosition(target.x(), target.y());
    return true;
}

bool PieceDrag::SitsOn(const rt::DisplayObject& piece, const rt::DisplayObject& slot) {
    // Exact comparison is enough because snapping copies these very values; a piece dropped
    // slightly off does not count.
    return piece.x() == slot.x() && piece.y() == slot.y();
}

rt::Point PieceDrag::OriginOnStage(const rt::DisplayObject& e) {
    const rt::Point at{e.x(), e.y()};
    // x and y are relative to the parent, so the parent does the conversion, not the element
    // itself.
    return e.parent() ? e.parent()->localToGlobal(at) : at;
}

bool PieceDrag::KeyFits(std::size_t entries, bool report) const {
    if (entries == areas.size()) return true;
    if (report)
        Problem("answer key of length " + std::to_string(entries) + " for " +
                std::to_string(areas.size()) + " elements " + areaPrefix + "0 ...");
    return false;
}

void PieceDrag::Problem(const std::string& what) const {
    if (container)
        contentProblem(*container, what);
    else
        rt::runtime().trace.fault("(no screen): " + what);
}

}  // namespace tadpole
