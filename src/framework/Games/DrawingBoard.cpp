#include "framework/Games/DrawingBoard.h"

#include <algorithm>
#include <string>

#include "framework/CustomEvent.h"
#include "framework/Elements.h"
#include "framework/FoundElements.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"

namespace tadpole {

namespace {

const char* const kBelong = "belong";
const char* const kPalette = "mcColorBoard";
const char* const kThicknessHolder = "region";

std::string thicknessButton(std::size_t i) {
    return std::string(kThicknessHolder) + "/btnL" + std::to_string(i + 1);
}
std::string paletteElement(std::size_t i) {
    return std::string(kPalette) + "/btnC" + std::to_string(i);
}

rt::Point eventPoint(const rt::Event& e) { return {e.stageX, e.stageY}; }

}  // namespace

ElementNeeds DrawingBoard::elements() {
    ElementNeeds needs;
    needs.add("mcBoard", ElementKind::Any);
    needs.add(kPalette);
    needs.add("mcPen");
    needs.add(kThicknessHolder);
    for (std::size_t i = 0; i < thicknesses.size(); ++i) needs.add(thicknessButton(i), 2);
    for (std::size_t i = 0; i < colors.size(); ++i) needs.add(paletteElement(i), 2);
    return needs;
}

DrawingBoard::~DrawingBoard() {
    drawWork.clear();
    tools.clear();
}

void DrawingBoard::InitDrawWithTools(rt::Clip* screen, int index, int defaultColourIndex) {
    container = screen;
    if (!container) return;
    if (defaultColourIndex >= static_cast<int>(colors.size())) {
        contentProblem(*container, "DrawingBoard: no palette colour " +
                                       std::to_string(defaultColourIndex) + ", none chosen");
        defaultColourIndex = -1;
    }
    defaultColor = std::max(defaultColourIndex, -1);

    const FoundElements found(*container, elements());
    found.report(*container);
    mcBoard = found.element("mcBoard");
    mcColorBoard = found.clip(kPalette);
    mcPen = found.clip("mcPen");
    // The pen stands in for the pointer: it must never take a click meant
    // for what lies under it (a swatch beside the board).
    if (mcPen) {
        mcPen->setMouseEnabled(false);
        mcPen->setMouseChildren(false);
    }

    boardLayer = std::make_shared<rt::Container>();
    strokes = std::make_shared<rt::Shape>();
    boardLayer->setRasterCached(true);  // a drawing collects thousands of segments
    // Strokes never take the pointer: the target search would test every segment.
    strokes->setMouseEnabled(false);
    if (mcBoard) boardLayer->addChild(mcBoard);
    boardLayer->addChild(strokes);
    container->addChild(boardLayer);
    container->setChildIndex(boardLayer, index < 0 ? container->numChildren() - 1 : index);

    auto self = container->weak_from_this().lock();
    // Per-frame and pointer work runs only while the screen is on the display:
    // a screen taken off it (and not unloaded) leaves no work behind.
    tools.add(self, rt::events::Removed, [this](rt::Event&) { drawWork.clear(); });
    tools.add(self, rt::events::Added, [this](rt::Event&) { InstallDrawing(); });
    enabled = true;
    InstallDrawing();

    for (std::size_t i = 0; i < thickButtons.size(); ++i) {
        auto button = found.clip(thicknessButton(i));
        if (!button) continue;
        button->gotoAndStop(1);
        button->setProp(kBelong, static_cast<int>(i));
        rt::DisplayObject* b = button.get();
        tools.add(button, rt::events::Click, [this, b](rt::Event&) { OnThickClick(*b); });
        thickButtons[i] = std::move(button);
    }
    selectedThick = 0;
    crtSize = thicknesses[0];
    if (thickButtons[0]) thickButtons[0]->gotoAndStop(2);

    selectedColor = 0;
    for (std::size_t i = 0; i < colourButtons.size(); ++i) {
        auto button = found.clip(paletteElement(i));
        if (!button) continue;
        rt::DisplayObject* b = button.get();
        tools.add(button, rt::events::Click, [this, b](rt::Event&) { OnColourClick(*b); });
        colourButtons[i] = std::move(button);
    }
    Restart();
}

void DrawingBoard::InstallDrawing() {
    drawWork.clear();
    if (!enabled || !container || !container->stage()) return;
    auto self = container->weak_from_this().lock();
    drawWork.add(self, rt::events::EnterFrame, [this](rt::Event&) { OnFrame(); });
    drawWork.add(self, rt::events::Press, [this](rt::Event& e) { OnPress(eventPoint(e)); });
    // The stage hears every release and move, wherever the pointer is.
    auto stage = rt::runtime().stage;
    drawWork.add(stage, rt::events::Release, [this](rt::Event&) { EndStroke(); });
    drawWork.add(stage, rt::events::Move, [this](rt::Event& e) { OnMove(eventPoint(e)); });
}

bool DrawingBoard::PenBelongsAt(rt::Point at) const {
    // The board picture first: it is one hit mask, the strokes are thousands of segments.
    const bool overBoard = (mcBoard && mcBoard->hitTestPoint(at.x, at.y, true)) ||
                           strokes->hitTestPoint(at.x, at.y, true);
    if (!overBoard) return false;
    return !(mcColorBoard && mcColorBoard->visible() &&
             mcColorBoard->hitTestPoint(at.x, at.y, true));
}

void DrawingBoard::OnFrame() {
    const rt::Stage* stage = container ? container->stage() : nullptr;
    if (!stage) return;  // off the display the last sample stays
    const rt::Point at = stage->pointer();
    mouseX = at.x;
    mouseY = at.y;
    if (mcPen) {
        if (rt::Container* parent = mcPen->parent()) {
            const rt::Point local = parent->globalToLocal(at);
            mcPen->setPosition(local.x, local.y);
            if (parent->childIndex(*mcPen) != parent->numChildren() - 1)
                parent->setChildIndex(mcPen, parent->numChildren() - 1);
        }
    }
    const bool penShows = PenBelongsAt(at);
    if (mcPen) mcPen->setVisible(penShows);
    if (!penShows) EndStroke();
    Announce(!penShows);
}

void DrawingBoard::OnPress(rt::Point at) {
    if (!mcBoard || !mcBoard->hitTestPoint(at.x, at.y, true)) return;
    const rt::Point local = boardLayer->globalToLocal(at);
    strokes->lineStyle(crtSize, crtColor, 1);
    strokes->moveTo(local.x, local.y);
    drawing = true;
}

void DrawingBoard::OnMove(rt::Point at) {
    if (!drawing) return;
    // Leaving the board, or reaching the palette over it, ends the stroke; a
    // segment lands only on the board picture itself.
    if (!PenBelongsAt(at) || !mcBoard->hitTestPoint(at.x, at.y, true)) {
        EndStroke();
        return;
    }
    const rt::Point local = boardLayer->globalToLocal(at);
    strokes->lineTo(local.x, local.y);
}

void DrawingBoard::OnThickClick(const rt::DisplayObject& button) {
    const int belong = button.prop(kBelong).asInt();
    if (belong < 0 || belong >= static_cast<int>(thicknesses.size())) return;
    selectedThick = belong;
    crtSize = thicknesses[static_cast<std::size_t>(belong)];
    for (std::size_t i = 0; i < thickButtons.size(); ++i)
        if (thickButtons[i]) thickButtons[i]->gotoAndStop(static_cast<int>(i) == belong ? 2 : 1);
}

void DrawingBoard::OnColourClick(const rt::DisplayObject& button) {
    // Read from the element's own name when clicked, as the content names it.
    const int colour = numberAfter(button.name(), "btnC");
    if (colour < 0 || colour >= static_cast<int>(colors.size())) {
        contentProblem(button, "palette element " + button.name() + " names no colour");
        return;
    }
    ChooseColour(colour);
}

void DrawingBoard::ChooseColour(int colour) {
    selectedColor = colour;
    crtColor = colors[static_cast<std::size_t>(colour)];
    if (mcPen) mcPen->gotoAndStop(colour + 2);
    for (std::size_t i = 0; i < colourButtons.size(); ++i)
        if (colourButtons[i]) colourButtons[i]->gotoAndStop(static_cast<int>(i) == colour ? 2 : 1);
}

void DrawingBoard::Restart() {
    EndStroke();
    ClearBoard();
    if (mcPen) mcPen->gotoAndStop(1);
    if (defaultColor >= 0) {
        ChooseColour(defaultColor);
        return;
    }
    selectedColor = 0;
    crtColor = 0x000000;
    // Black strokes with a colour still shown as chosen would puzzle a child:
    // no palette element stays highlighted.
    for (auto& button : colourButtons)
        if (button) button->gotoAndStop(1);
}

void DrawingBoard::ClearBoard() {
    if (strokes) strokes->clear();
}

void DrawingBoard::MouseVisible(bool show) {
    if (!container) return;
    announced = show;
    rt::Event e(show ? CustomEvent::ShowMouse : CustomEvent::HideMouse, true);
    container->dispatchEvent(e);
}

void DrawingBoard::Announce(bool show) {
    // Once per change, not every frame: the application only needs to hear it switch.
    if (announced != show) MouseVisible(show);
}

void DrawingBoard::UnableDraw() {
    enabled = false;
    drawWork.clear();
    EndStroke();
    MouseVisible(true);
    ClearBoard();
}

}  // namespace tadpole
