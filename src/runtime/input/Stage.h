#pragma once
#include <optional>

#include "runtime/display/Container.h"

namespace rt {

// The root of the display tree and the pointer. Pointer positions are in stage
// coordinates (the content's own size).
class Stage : public Container {
  public:
    Stage(double width, double height);
    Stage* asStage() override { return this; }

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setSize(double w, double h);
    std::uint32_t background() const { return background_; }
    void setBackground(std::uint32_t rgb);

    Point pointer() const { return pointer_; }
    // Input from the host.
    void pointerMove(Point p);
    void pointerDown(Point p);
    void pointerUp(Point p);

    // The object pointer events at p go to: the topmost visible, pointer-enabled
    // object whose drawn shape contains p; a container with mouseChildren off
    // takes its children's events. Null when only the stage is there.
    // Invisible subtrees are skipped. Drawn leaves (pictures, shapes:
    // pointerTargetable() false) are hit on behalf of their container, and
    // only when both the leaf and the container are mouseEnabled; a container
    // with mouseEnabled off still lets its children take the pointer.
    //
    // Points outside the stage hit nothing, and neither does anything of an
    // unloaded movie.
    //
    // pointerDown: press at the target. pointerUp: release at the target, then
    // the end of any drag, then a click (below). pointerMove: the
    // drag follows, then "out" (not bubbling, innermost first) for every
    // object the pointer has left, then move. Press, release, click and move
    // bubble.
    //
    // A click goes to the object pressed and released on; otherwise to the
    // nearest common ancestor of the two, when both lie inside one named
    // element below the screen they are on (the root of the nearest movie
    // holding them; the stage for objects made by code), so a finger sliding
    // between two parts of one button still clicks it. A press on one element
    // and a release on another clicks nothing, and neither the screen nor
    // anything around it gets such a click.
    DisplayObjectPtr pointerTarget(Point p);

    // Only one object is dragged at a time; starting a drag stops the one before.
    void startDrag(const DisplayObjectPtr& object, bool lockCenter = false,
                   std::optional<Rect> bounds = {});
    void stopDrag();
    DisplayObjectPtr dragged() const { return drag_.object.lock(); }

    // One frame: advance the playheads of the playing clips on the display and
    // run the actions of the frames they enter, then the per-frame callbacks.
    // The clips are taken when the tick starts, parents before children,
    // bottom to top; one taken off the display meanwhile is skipped, one placed
    // meanwhile waits for the next tick, and one sent to a frame meanwhile (a
    // parent's frame script) stays on that frame for this tick.
    void tick();
    // Whether a tick now would do nothing: no clip on the display plays on to
    // another frame and no per-frame listener is left to call.
    bool nothingToTick() const;

  private:
    // Every pointer event starts here: position, drag, target and hover.
    DisplayObjectPtr pointerArrives(Point p);
    void followDrag();
    void dispatchPointer(const DisplayObjectPtr& target, const char* type);
    // Null when the press and the release make no click.
    DisplayObjectPtr clickTarget(const DisplayObjectPtr& pressed, const DisplayObjectPtr& released);
    DisplayObjectPtr targetIn(const DisplayObjectPtr& object, Point p) const;
    void updateHover(const DisplayObjectPtr& target);

    double width_, height_;
    std::uint32_t background_ = 0xFFFFFF;
    Point pointer_;
    std::weak_ptr<DisplayObject> pressed_;
    bool pressActive_ = false;  // a press is down (its target may be the stage itself)
    std::weak_ptr<DisplayObject> hovered_;
    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Point offset;  // object position minus pointer, in the parent's coordinates
        std::optional<Rect> bounds;
    } drag_;
};

}  // namespace rt
