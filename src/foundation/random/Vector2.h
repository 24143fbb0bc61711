/*
 * A pair of floats whose operators work per component and return new values, leaving the operands
 * as they were.
 */
#pragma once

#include <cmath>
#include <ostream>

namespace NxaUtils {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Signed: positive when b lies counter-clockwise of a with y pointing up, zero when they are
    // parallel. (1, 0) and (0, 1) give 1.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
};

inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }

}  // namespace NxaUtils
