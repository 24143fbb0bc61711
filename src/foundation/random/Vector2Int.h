/*
 * Exact integer pair with component-wise sums and differences, which must stay within the range of
 * int.
 */
#pragma once

#include <ostream>

namespace NxaUtils {

// Integer point for grid cells and path points.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr bool operator==(const Vector2Int&) const = default;
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
};

// No space after the comma, unlike the float vectors: {3, 4} prints as (3,4).
inline std::ostream& operator<<(std::ostream& os, Vector2Int v) { return os << '(' << v.x << ',' << v.y << ')'; }

}  // namespace NxaUtils
