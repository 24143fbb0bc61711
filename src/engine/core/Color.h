/*
 * A small value type for colours with four float channels, usable in constant expressions apart
 * from the clamped blend and the text conversions. No constructor or operator clamps, so a product
 * or an unclamped blend can leave 0..1; ToHex clamps when it writes bytes.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Linear 0..1 floats, as images, labels and tweens use them.
struct Color {
    // A default colour is transparent black, equal to clear(), not black().
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares floats exactly: "#808080" parses to 128/255, about 0.502, and so differs from
    // gray().
    constexpr bool operator==(const Color&) const = default;

    // t outside 0..1 extrapolates: from 0 to 1 with t = 1.5 a channel becomes 1.5.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t)); }

    // "#RRGGBB" or "#RRGGBBAA" (the leading '#' is optional); nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    // "#RRGGBBAA", upper case.
    std::string ToHex() const;
};

}  // namespace engine
