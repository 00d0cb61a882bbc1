#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;

// A named property value that mechanics attach to elements and screens read
// back (`index`, `link`, `pos` ...). Object references are weak so that a
// property never keeps a removed element alive or forms a cycle.
class Value {
  public:
    using List = std::vector<Value>;
    using ObjectRef = std::weak_ptr<DisplayObject>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(double n) : v_(n) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Point p) : v_(p) {}
    Value(List l) : v_(std::move(l)) {}
    Value(const std::shared_ptr<DisplayObject>& o) : v_(ObjectRef(o)) {}
    // Any element type: setProp("link", clip) with a ClipPtr.
    template <class T>
    requires std::is_convertible_v<T*, DisplayObject*> Value(const std::shared_ptr<T>& o)
        : v_(ObjectRef(std::shared_ptr<DisplayObject>(o))) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isPoint() const { return std::holds_alternative<Point>(v_); }
    bool isList() const { return std::holds_alternative<List>(v_); }
    bool isObject() const { return std::holds_alternative<ObjectRef>(v_); }

    // Readers return a neutral value (false, 0, "", origin, empty) for another kind.
    bool asBool() const { return isBool() ? std::get<bool>(v_) : false; }
    double asNumber() const { return isNumber() ? std::get<double>(v_) : 0.0; }
    int asInt() const { return static_cast<int>(asNumber()); }
    const std::string& asText() const;
    Point asPoint() const { return isPoint() ? std::get<Point>(v_) : Point{}; }
    const List& asList() const;
    List& mutableList();  // turns the value into an empty list first when it is not one
    std::shared_ptr<DisplayObject> asObject() const {
        return isObject() ? std::get<ObjectRef>(v_).lock() : nullptr;
    }

    bool operator==(const Value& o) const;

  private:
    std::variant<std::monostate, bool, double, std::string, Point, List, ObjectRef> v_;
};

}  // namespace rt
