#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace rt {

class DisplayObject;

// Event type names used by the runtime itself.
namespace events {
inline constexpr const char* Press = "press";
inline constexpr const char* Release = "release";
inline constexpr const char* Click = "click";
inline constexpr const char* Move = "move";
inline constexpr const char* Out = "out";
inline constexpr const char* Added = "added";            // joined a tree that reaches the stage
inline constexpr const char* Removed = "removed";        // left it
inline constexpr const char* EnterFrame = "enterFrame";  // broadcast once per frame tick
}  // namespace events

class Event {
  public:
    explicit Event(std::string type, bool bubbles = false)
        : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return currentTarget_; }
    // Pointer position in stage coordinates for pointer events.
    double stageX = 0, stageY = 0;

  private:
    friend class DisplayObject;
    std::string type_;
    bool bubbles_;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
};

using Listener = std::function<void(Event&)>;

// Returned by addEventListener; the only way to remove a listener.
struct ListenerToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerToken&) const = default;
};

}  // namespace rt
