#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/platform/java/JavaRef.h"

namespace engine::java {

// A value crossing the bridge: nothing (void or null), a Java primitive, a string or an object.
// Readers convert between the number kinds and fall back when the value holds another kind.
class JavaValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaRef>;

    JavaValue() = default;
    JavaValue(bool v) : value_(v) {}
    JavaValue(std::int32_t v) : value_(v) {}
    JavaValue(std::int64_t v) : value_(v) {}
    JavaValue(float v) : value_(v) {}
    JavaValue(double v) : value_(v) {}
    JavaValue(std::string v) : value_(std::move(v)) {}
    JavaValue(const char* v) : value_(std::string(v)) {}
    JavaValue(JavaRef v);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool AsBool(bool fallback = false) const;
    std::int32_t AsInt(std::int32_t fallback = 0) const;
    std::int64_t AsLong(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    // Empty for anything but a string.
    std::string AsString() const;
    // Empty for anything but an object.
    JavaRef AsObject() const;

    const Storage& storage() const { return value_; }

private:
    Storage value_;
};

}  // namespace engine::java
