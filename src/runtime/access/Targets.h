#pragma once
#include <cstddef>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class AccessGuide;
class Stage;

// One thing the highlight can stand on.
struct Target {
    enum class Kind {
        Element,  // takes the pointer and something listens: a select clicks it
        Surface,  // drawn on: a select starts choosing the points of a stroke
        Place,    // where a piece held may go
        Cell,     // a cell of the grid a piece held may go to
        PutBack,  // where the piece held came from
    };
    Kind kind = Kind::Element;
    DisplayObjectPtr object;  // null for cells and put-back
    Rect box;                 // on the stage: what the ring goes round
    Point at;                 // where a select acts
    bool screenButton = false;
    int row = 0;  // its row in reading order
};

// The elements on the stage that take the pointer and that something listens
// to (press, release or click), each with a point where the pointer really
// reaches it, and the guide's surfaces; in reading order (rows top to bottom,
// each left to right), the screens' buttons after the rest.
std::vector<Target> findTargets(Stage& stage, const AccessGuide* guide);

// Targets in rows, as reading order groups them: indices into `targets`,
// which must already be in reading order.
std::vector<std::vector<std::size_t>> rowsOf(const std::vector<Target>& targets);

// Sorts into reading order: rows of targets whose boxes share their vertical
// middle, top to bottom, each left to right.
void sortReadingOrder(std::vector<Target>& targets);

// The element a press at p reaches (the nearest object something listens to
// holding what the pointer hits there), or null.
const DisplayObject* elementReachedAt(Stage& stage, Point p);

// Whether the object is on this stage with it and every ancestor visible.
bool shownOn(const DisplayObject& object, const Stage& stage);

// Whether two targets stand for the same thing (an object, or a box).
bool sameTarget(const Target& a, const Target& b);

// A point of `object` where its drawn shape lies, nearest the middle of its
// box (the middle itself when nothing is drawn there).
Point drawnPointOf(const DisplayObject& object);

}  // namespace rt
