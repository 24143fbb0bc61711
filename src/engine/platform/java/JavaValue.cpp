/*
 * Reads a JavaValue by the kind it holds: a reader tries the kinds it accepts and returns the
 * fallback, or an empty result, for the rest. AsInt and AsLong do not accept float or double,
 * while AsDouble takes all four number kinds.
 */
#include "engine/platform/java/JavaValue.h"

namespace engine::java {

JavaValue::JavaValue(JavaRef v) {
    // An empty ref is stored as nothing, so IsNull is true for it.
    if (v) value_ = std::move(v);
}

bool JavaValue::AsBool(bool fallback) const {
    if (const bool* b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

std::int32_t JavaValue::AsInt(std::int32_t fallback) const {
    if (const auto* i = std::get_if<std::int32_t>(&value_)) return *i;
    // Narrowed without a range check: 4294967301 reads as 5.
    if (const auto* l = std::get_if<std::int64_t>(&value_)) return static_cast<std::int32_t>(*l);
    return fallback;
}

std::int64_t JavaValue::AsLong(std::int64_t fallback) const {
    if (const auto* l = std::get_if<std::int64_t>(&value_)) return *l;
    if (const auto* i = std::get_if<std::int32_t>(&value_)) return *i;
    return fallback;
}

double JavaValue::AsDouble(double fallback) const {
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* f = std::get_if<float>(&value_)) return *f;
    if (const auto* i = std::get_if<std::int32_t>(&value_)) return *i;
    if (const auto* l = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*l);
    return fallback;
}

std::string JavaValue::AsString() const {
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    return {};
}

JavaRef JavaValue::AsObject() const {
    if (const auto* r = std::get_if<JavaRef>(&value_)) return *r;
    return {};
}

}  // namespace engine::java
