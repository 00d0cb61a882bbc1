#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/ElementNeeds.h"
#include "framework/Games/Listeners.h"
#include "runtime/display/Shape.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// Freehand drawing on the screen's `mcBoard`: a pen picture `mcPen` stands in
// for the pointer over the board, thickness buttons `btnL1`..`btnL4` (in
// `region`) and palette elements `btnC0`..`btnC3` (in `mcColorBoard`) set the
// stroke. The board asks the application to hide the system pointer while the
// pen shows ("HideMouse") and to show it again ("ShowMouse").
//
// Each pointer move adds one segment to the move's own position, so fast moves
// keep their corners; a segment is drawn only over `mcBoard` itself, so a
// stroke cannot creep off the board along its own edge.
class DrawingBoard {
  public:
    static constexpr std::array<double, 4> thicknesses{5, 7, 10, 15};
    static constexpr std::array<std::uint32_t, 4> colors{0xFF0000, 0xFFFF00, 0x0066FF, 0x00FF00};

    // What InitDrawWithTools looks up, the buttons inside their holders
    // ("region/btnL1"), each showing frame 2 while chosen.
    static ElementNeeds elements();

    DrawingBoard() = default;
    ~DrawingBoard();
    DrawingBoard(const DrawingBoard&) = delete;
    DrawingBoard& operator=(const DrawingBoard&) = delete;

    // index: stacking position of the board layer in the screen (negative: on
    // top); defaultColor: the palette index Restart chooses, -1 for none.
    void InitDrawWithTools(rt::Clip* container, int index = 1, int defaultColor = -1);
    void Restart();
    void ClearBoard();
    void MouseVisible(bool show);
    void UnableDraw();

    int SelectedThick() const { return selectedThick; }
    double CrtSize() const { return crtSize; }
    int SelectedColor() const { return selectedColor; }
    std::uint32_t CrtColor() const { return crtColor; }
    int DefaultColor() const { return defaultColor; }
    // The pointer as last sampled by the per-frame work.
    double MouseX() const { return mouseX; }
    double MouseY() const { return mouseY; }
    rt::Clip* Container() const { return container; }
    const std::shared_ptr<rt::Container>& BoardLayer() const { return boardLayer; }
    const std::shared_ptr<rt::Shape>& Strokes() const { return strokes; }
    bool Drawing() const { return drawing; }

  private:
    void InstallDrawing();
    void OnFrame();
    void OnPress(rt::Point at);
    void OnMove(rt::Point at);
    void EndStroke() { drawing = false; }
    void OnThickClick(const rt::DisplayObject& button);
    void OnColourClick(const rt::DisplayObject& button);
    void ChooseColour(int colour);
    // Over the board picture or a stroke, and not over a visible palette.
    bool PenBelongsAt(rt::Point at) const;
    void Announce(bool show);

    int selectedThick = 0;
    double crtSize = thicknesses[0];
    int selectedColor = 0;
    std::uint32_t crtColor = 0x000000;
    int defaultColor = -1;
    double mouseX = 0, mouseY = 0;
    rt::Clip* container = nullptr;
    std::shared_ptr<rt::Container> boardLayer;
    std::shared_ptr<rt::Shape> strokes;
    rt::DisplayObjectPtr mcBoard;
    rt::ClipPtr mcColorBoard, mcPen;
    std::array<rt::ClipPtr, 4> thickButtons, colourButtons;
    bool drawing = false;
    bool enabled = false;
    std::optional<bool> announced;  // the last request sent: the pointer shown or hidden
    Listeners tools;                // the buttons, and the screen joining and leaving the display
    Listeners drawWork;             // per frame and pointer work; only while the screen is shown
};

}  // namespace tadpole
