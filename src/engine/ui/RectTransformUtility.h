#pragma once
// Screen points and UI rectangles. Under an overlay canvas world space is screen pixels (origin
// lower-left, y up), so a screen point is a ray along z through (x, y).
#include <optional>

#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // The point in the rectangle's local space (its pivot at (0, 0)); nothing when the rectangle
    // is turned edge-on to the screen.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen);
    // Edges count as inside.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
};

}  // namespace engine
