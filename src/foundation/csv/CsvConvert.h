/*
 * Chooses at compile time how a field type is read from and written to cell text. FromText hands
 * the text to a parser working on a wide type, passes that parser the limits of T where T is an
 * integer, and casts the result down; ToText makes the matching choice for writing. The order of
 * the type tests matters, because some types satisfy more than one of them.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace NxaUtils::EasyCSV {

// Cell text <-> field values. Numbers accept surrounding white space and a sign; nothing else
// may follow them. Floats are written in the shortest form that reads back to the same value.
class CsvConvert {
public:
    // Both bounds are inclusive. As with the other parsers, out is written only on success and
    // error only on failure.
    static bool ParseInteger(std::string_view text, int64_t min, int64_t max, int64_t& out, std::string& error);
    static bool ParseUnsigned(std::string_view text, uint64_t max, uint64_t& out, std::string& error);
    static bool ParseDouble(std::string_view text, double& out, std::string& error);
    static bool ParseFloat(std::string_view text, float& out, std::string& error);
    static bool ParseBool(std::string_view text, bool& out, std::string& error);

    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);

    template <class T>
    static bool FromText(std::string_view text, T& out, std::string& error);

    template <class T>
    static std::string ToText(const T& value);
};

template <class T>
bool CsvConvert::FromText(std::string_view text, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Strings are taken as they are, with their white space.
        out.assign(text);
        return true;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // Even empty text gives a set optional; to keep it unset, the caller must skip the
        // conversion.
        out.emplace(text);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool also counts as an unsigned integral type, so it has to be handled before the
        // integer branches.
        return ParseBool(text, out, error);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text, out, error);
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        if (!ParseDouble(text, v, error)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        int64_t v = 0;
        // The limits of T make the cast below lossless: for int8_t they are -128 and 127, so "200"
        // fails and does not wrap.
        if (!ParseInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v, error)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        uint64_t v = 0;
        if (!ParseUnsigned(text, std::numeric_limits<T>::max(), v, error)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> v{};
        // Enums are read by number, not by name, and any number that fits the underlying type is
        // accepted.
        if (!FromText(text, v, error)) return false;
        out = static_cast<T>(v);
        return true;
    } else {
        // The condition depends on T so that it fails only when this branch is chosen; a plain
        // false may be rejected for every type.
        static_assert(std::is_same_v<T, void>, "no text conversion for this field type");
    }
}

template <class T>
std::string CsvConvert::ToText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // Unset and empty both give empty text; a caller that needs the difference must look at
        // the optional first, as MakeCsvField does.
        return value.value_or(std::string{});
    } else if constexpr (std::is_same_v<T, bool>) {
        // ParseBool ignores case, so these read back.
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatDouble(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return std::to_string(value);
    }
}

}  // namespace NxaUtils::EasyCSV
