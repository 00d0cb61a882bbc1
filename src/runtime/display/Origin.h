#pragma once
#include <memory>
#include <string>

namespace rt {

class DisplayObject;
struct Placement;

// The movie that made an object, as far as the display tree and timelines need
// to know it: its file (for trace lines), whether it is still loaded, and its
// named sounds, and the objects its timelines place. The loader's Movie is the
// one implementation.
class Origin {
  public:
    virtual ~Origin() = default;
    virtual const std::string& path() const = 0;  // content-relative file path
    virtual bool unloaded() const = 0;
    virtual void playSound(const std::string& name) = 0;
    virtual std::shared_ptr<DisplayObject> instantiate(const Placement& placement) = 0;
};

}  // namespace rt
