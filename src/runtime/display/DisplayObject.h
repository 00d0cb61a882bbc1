#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Origin.h"
#include "runtime/display/Value.h"
#include "runtime/events/Event.h"

namespace rt {

class Container;
class Stage;
class Movie;
class FrameListeners;

struct Glow {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool operator==(const Glow&) const = default;
};

// Every mutation of anything drawn bumps this number; a host redraws only
// when it has moved since the last frame it drew.
std::uint64_t displayGeneration();
void bumpDisplayGeneration();

// Base of everything in the display tree. Always create through
// std::make_shared: dispatch and the tree hold objects by shared_ptr.
class DisplayObject : public std::enable_shared_from_this<DisplayObject>, public TimerOwner {
  public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Container* parent() const { return parent_; }
    // The stage when this object is in the tree that reaches it, else null.
    Stage* stage() const;
    // Only the stage says yes: the root of the tree that the pointer reaches.
    virtual Stage* asStage() { return nullptr; }
    // The root of the tree this object is in (itself when it has no parent).
    DisplayObject* root();

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // degrees, clockwise
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double degrees);
    void setAlpha(double v);
    void setVisible(bool v);
    // Position, rotation and scale together, as another object has them.
    void copyTransformFrom(const DisplayObject& other);

    // Pointer flags: mouseEnabled for this object, mouseChildren (containers) for its children.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // Effects: at most one glow and one tint. The tint replaces red, green and
    // blue of every drawn pixel and keeps each pixel's own transparency.
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> g);
    const std::optional<std::uint32_t>& tint() const { return tint_; }
    void setTint(std::optional<std::uint32_t> rgb);
    void clearEffects();

    // The content symbol's class this object was made from ("" when none) and
    // the symbol id (for a new instance of the same symbol).
    const std::string& className() const { return className_; }
    void setClassName(std::string c) { className_ = std::move(c); }
    const std::string& symbolId() const { return symbolId_; }
    void setSymbolId(std::string s) { symbolId_ = std::move(s); }

    // Named properties attached by code.
    const Value& prop(const std::string& key) const;
    void setProp(const std::string& key, Value v);
    bool hasProp(const std::string& key) const;

    // The movie this object was loaded with (null for objects made by code).
    // movie() and setMovie() are defined with Movie, in loader/: below it, an
    // object knows its movie only as an Origin.
    std::shared_ptr<Movie> movie() const;
    void setMovie(std::shared_ptr<Movie> m);
    const std::shared_ptr<Origin>& origin() const { return origin_; }
    // Set on everything of an unloaded movie: the object stays valid but does nothing.
    bool inert() const { return inert_; }
    // Inert, or made by a movie that has been unloaded (a copy living outside its root).
    bool silenced() const override;
    virtual void makeInert();
    // Keeps a helper object (a controller driving this element) alive exactly as
    // long as this object.
    void retain(std::shared_ptr<void> owned) { retained_.push_back(std::move(owned)); }

    // Events. Listeners run in the order added; removing one before its turn
    // means it is not called. Safe to call from inside a handler.
    ListenerToken addEventListener(const std::string& type, Listener fn);
    void removeEventListener(ListenerToken token);
    void removeAllListeners();
    bool hasEventListener(const std::string& type) const;
    // Dispatches at this object and, for a bubbling event, every ancestor innermost
    // first. The ancestor path is taken when dispatch starts.
    void dispatchEvent(Event& e);
    // Calls the per-frame listeners of every object of the current runtime that
    // has one, on the display or not.
    static void broadcastEnterFrame();

    // Transforms and hit tests; all points are in stage coordinates.
    Matrix localMatrix() const;
    Matrix stageMatrix() const;  // local -> stage (root) coordinates
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Drawn extent in own coordinates (children included), empty when nothing is drawn.
    virtual Rect localBounds() const { return {}; }
    Rect stageBounds() const;
    // Bounds in the coordinates of another object (e.g. its parent).
    Rect boundsIn(const DisplayObject& space) const;
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // Whether the drawn shape covers a point given in own coordinates.
    virtual bool hitShapeLocal(Point local) const;
    // Whether the pointer can make this object the target of its events. Drawn
    // leaves (pictures, shapes) say no: they are hit as part of their parent, so
    // a click on a button's art targets the button.
    virtual bool pointerTargetable() const { return true; }

  protected:
    // Something about this object that is drawn has changed: the display
    // generation moves only when the object is drawn at all (it and every
    // ancestor visible, on the stage), so work off the display or under a
    // hidden clip costs no redraw.
    void changed();

  private:
    friend class Container;
    friend class FrameListeners;
    struct ListenerEntry {
        std::uint64_t id;
        std::string type;
        Listener fn;
        bool removed = false;
    };
    void callListeners(Event& e);

    std::string name_;
    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool inert_ = false;
    std::optional<Glow> glow_;
    std::optional<std::uint32_t> tint_;
    std::string className_, symbolId_;
    std::map<std::string, Value> props_;
    std::vector<std::shared_ptr<ListenerEntry>> listeners_;
    std::shared_ptr<Origin> origin_;
    std::vector<std::shared_ptr<void>> retained_;
    // The runtime's per-frame list this object is on (empty when on none).
    std::weak_ptr<FrameListeners> frameList_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// The objects of one runtime that have per-frame listeners, in the order they
// first registered. Each runtime keeps its own, so an object left over from an
// earlier runtime in the same process is never called by a later one.
class FrameListeners {
  public:
    FrameListeners() = default;
    FrameListeners(const FrameListeners&) = delete;
    FrameListeners& operator=(const FrameListeners&) = delete;
    // Calls the per-frame listeners of every object on the list, on the display
    // or not; objects that register meanwhile are called from the next time on.
    void broadcast();
    // Whether a broadcast would call a listener: an object on the list, not
    // silenced, still has a per-frame listener.
    bool anyListening() const;

  private:
    friend class DisplayObject;
    // Raw pointers so that an object can register from its own constructor
    // (before a shared_ptr owns it); the destructor takes itself out.
    std::vector<DisplayObject*> objects_;
};

}  // namespace rt
