#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace rt {

class Stage;

// What the player draws over the content for the access modes and the lock:
// the highlight ring, the lines and marks of point scanning, and the rings
// that fill while a dwell or a hold waits. It is the stage's topmost child
// (it goes back on top whenever it draws) and never takes the pointer.
class Overlay {
  public:
    explicit Overlay(Stage& stage);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // A thick ring in two contrasting colours round `box` (stage
    // coordinates); an empty box takes it away.
    void ring(const Rect& box);
    // Straight lines and marked points (the sweep of point scanning and the
    // point chosen first); none takes them away.
    struct Line {
        Point from, to;
    };
    void guides(const std::vector<Line>& lines, const std::vector<Point>& marks);
    // A ring round `centre` filled to `fraction` (0 .. 1); none takes it away.
    void progress(std::optional<Point> centre, double fraction = 0);

    // Whether something has been put on the stage above it since it last drew.
    bool covered() const;

  private:
    void keepOnTop();

    std::weak_ptr<Stage> stage_;
    std::shared_ptr<Container> layer_;
    std::shared_ptr<Shape> ring_, guides_, progress_;
    Rect ringBox_;
    std::optional<std::pair<Point, int>> progressShown_;
};

}  // namespace rt
