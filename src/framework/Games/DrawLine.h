#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/events/Event.h"
#include "runtime/input/Stage.h"

namespace tadpole {

// Straight rubber-band lines: a line starts at the pointer, follows it until
// stopped, then stays. Lines never take the pointer.
class DrawLine {
  public:
    DrawLine() = default;
    ~DrawLine();  // drops its pointer listener on the stage
    DrawLine(const DrawLine&) = delete;
    DrawLine& operator=(const DrawLine&) = delete;

    void InitLine(double thickness, std::uint32_t colour, rt::Container* container);
    void StartDraw();
    void StopLine();
    void ClearLines();
    std::shared_ptr<rt::Shape> GetCrtLine() const { return line; }
    void DelLine(const std::shared_ptr<rt::Shape>& l);
    void ClearLastLine();

    // Every line started since the last InitLine; entries emptied by ClearLines are null.
    const std::vector<std::shared_ptr<rt::Shape>>& TempLines() const { return tempLines; }
    bool IsFollowing() const { return static_cast<bool>(moveToken); }

  private:
    void Follow(rt::Point pointer);
    bool Shows(const rt::Shape& l) const;
    void RemoveFromContainer(const std::shared_ptr<rt::Shape>& l);

    rt::Container* container = nullptr;
    double lineThickness = 1;
    std::uint32_t lineColor = 0;
    double x0 = 0, y0 = 0;
    std::shared_ptr<rt::Shape> line;
    std::vector<std::shared_ptr<rt::Shape>> tempLines;
    // The stage lies outside the screen that owns this drawer, so its listener
    // must go when following stops and when the drawer dies.
    std::weak_ptr<rt::Stage> followedStage;
    rt::ListenerToken moveToken;
};

}  // namespace tadpole
