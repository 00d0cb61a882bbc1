#pragma once
#include <utility>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// Holds children bottom to top. Adding a child that has a parent moves it.
// Children hear events::Added when this container is (or becomes) part of the
// tree reaching the stage, and events::Removed when they leave it. Each
// object of the subtree hears it, parents first, without bubbling; Removed is
// sent once the child is out (its parent() is already null).
class Container : public DisplayObject {
  public:
    Container() = default;
    ~Container() override;
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObjectPtr childAt(int index) const;
    // First child with that instance name (the bottom-most of several), or null.
    DisplayObjectPtr childByName(const std::string& name) const;
    // Typed lookup: childAs<Clip>("btn0").
    template <class T>
    std::shared_ptr<T> childAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(childByName(name));
    }
    int childIndex(const DisplayObject& child) const;      // -1 when not a child
    bool contains(const DisplayObject& descendant) const;  // itself or below

    void addChild(DisplayObjectPtr child);
    void addChildAt(DisplayObjectPtr child, int index);
    void removeChild(const DisplayObjectPtr& child);
    void removeChildAt(int index);
    void removeAllChildren();
    void setChildIndex(const DisplayObjectPtr& child, int index);
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // Asks the renderer to keep this layer in a raster of its own, drawn again
    // only when something in it changes; a Shape on top that only grows adds
    // just its new segments. For a drawing of thousands of segments.
    bool rasterCached() const { return rasterCached_; }
    void setRasterCached(bool on);

    Rect localBounds() const override;
    bool hitShapeLocal(Point local) const override;
    void makeInert() override;

  protected:
    // For a timeline placing or taking out many children at once: one pass
    // over the list however many there are. Each new child (one without a
    // parent) goes below the child now at its index (numChildren(): on top),
    // those of one index in the order given; all are in before any hears
    // Added, in that order.
    void insertChildren(std::vector<std::pair<int, DisplayObjectPtr>> added);
    // All are out before any hears Removed, in the order given.
    void removeChildren(const std::vector<DisplayObjectPtr>& gone);

  private:
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
    bool rasterCached_ = false;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace rt
