/*
 * Reads, converts and compares property values of several kinds.
 */
#include "runtime/display/Value.h"

namespace rt {

const std::string& Value::asText() const {
    // A static empty value keeps the returned reference valid after the call.
    static const std::string empty;
    return isText() ? std::get<std::string>(v_) : empty;
}

const Value::List& Value::asList() const {
    static const List empty;
    return isList() ? std::get<List>(v_) : empty;
}

Value::List& Value::mutableList() {
    if (!isList()) v_ = List{};
    return std::get<List>(v_);
}

bool Value::operator==(const Value& o) const {
    // Kinds must match first, so the number 0 never equals false.
    if (v_.index() != o.v_.index()) return false;
    if (isNull()) return true;
    if (isBool()) return asBool() == o.asBool();
    if (isNumber()) return asNumber() == o.asNumber();
    if (isText()) return asText() == o.asText();
    if (isPoint()) return asPoint() == o.asPoint();
    if (isList()) return asList() == o.asList();
    // Weak references compare by living object; two expired ones are equal.
    return asObject() == o.asObject();
}

}  // namespace rt
