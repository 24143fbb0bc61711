#pragma once

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/DecimalText.h"

namespace engine {

using JsonObject = nlohmann::ordered_json;

class JsonReader;
class JsonWriter;

// A record lists its members once, in declaration order, for both directions:
//   template <class V> void Members(V& v) { v("level", level); v("gold", gold); }
template <class T>
concept JsonRecord = requires(T& record, JsonReader& reader) {
    record.Members(reader);
};

// How one member type goes to and from JSON. Read returns false, leaving the value as it was,
// when the JSON value does not fit the member's type.
template <class T>
struct JsonField;

template <>
struct JsonField<bool> {
    static JsonObject Write(bool value) { return value; }
    static bool Read(const JsonObject& json, bool& value) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
        return true;
    }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct JsonField<T> {
    static JsonObject Write(T value) { return value; }
    static bool Read(const JsonObject& json, T& value) {
        if (json.is_number_unsigned()) {
            const auto n = json.get<unsigned long long>();
            if (n > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return false;
            value = static_cast<T>(n);
            return true;
        }
        if (json.is_number_integer()) {
            const auto n = json.get<long long>();
            if (!std::in_range<T>(n)) return false;
            value = static_cast<T>(n);
            return true;
        }
        // A whole number written with a fraction part (3.0) is still that number.
        if (json.is_number_float()) {
            const double d = json.get<double>();
            if (!std::isfinite(d) || d != std::trunc(d)) return false;
            if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d > static_cast<double>(std::numeric_limits<T>::max())) {
                return false;
            }
            value = static_cast<T>(d);
            return true;
        }
        return false;
    }
};

template <class T>
requires std::floating_point<T>
struct JsonField<T> {
    static JsonObject Write(T value) {
        if constexpr (std::same_as<T, float>) {
            // Through the shortest decimal of the float, so 0.1f is written 0.1 and not
            // 0.10000000149011612.
            return std::strtod(DecimalText::Format(value).c_str(), nullptr);
        } else {
            return value;
        }
    }
    static bool Read(const JsonObject& json, T& value) {
        if (!json.is_number()) return false;
        const double d = json.get<double>();
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
        value = static_cast<T>(d);
        return true;
    }
};

template <>
struct JsonField<std::string> {
    static JsonObject Write(const std::string& value) { return value; }
    static bool Read(const JsonObject& json, std::string& value) {
        if (!json.is_string()) return false;
        value = json.get<std::string>();
        return true;
    }
};

// Enumerations are written as their number.
template <class T>
requires std::is_enum_v<T>
struct JsonField<T> {
    using Underlying = std::underlying_type_t<T>;
    static JsonObject Write(T value) { return JsonField<Underlying>::Write(static_cast<Underlying>(value)); }
    static bool Read(const JsonObject& json, T& value) {
        Underlying n{};
        if (!JsonField<Underlying>::Read(json, n)) return false;
        value = static_cast<T>(n);
        return true;
    }
};

// A list is taken whole or not at all: one bad element keeps the list's initial value.
template <class T>
struct JsonField<std::vector<T>> {
    static JsonObject Write(const std::vector<T>& values) {
        JsonObject array = JsonObject::array();
        for (const auto& v : values) array.push_back(JsonField<T>::Write(v));
        return array;
    }
    static bool Read(const JsonObject& json, std::vector<T>& values) {
        if (!json.is_array()) return false;
        std::vector<T> read;
        read.reserve(json.size());
        for (const auto& element : json) {
            T item{};
            if (!JsonField<T>::Read(element, item)) return false;
            read.push_back(std::move(item));
        }
        values = std::move(read);
        return true;
    }
};

// Defined with JsonWriter and JsonReader, which need this header first.
template <JsonRecord T>
JsonObject WriteRecord(const T& record);
template <JsonRecord T>
bool ReadRecord(const JsonObject& json, T& record);

// Nested records are read member by member like the outer one.
template <JsonRecord T>
struct JsonField<T> {
    static JsonObject Write(const T& record) { return WriteRecord(record); }
    static bool Read(const JsonObject& json, T& record) { return ReadRecord(json, record); }
};

}  // namespace engine
