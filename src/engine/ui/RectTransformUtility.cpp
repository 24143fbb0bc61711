/*
 * Finds where a screen point's ray along z meets a rectangle's plane by taking the ray into the
 * rectangle's local space; the containment test checks that hit against the local rectangle and is
 * false when there is none.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screen) {
    const Matrix4x4 toLocal = rect.worldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint(Vector3(screen.x, screen.y, 0));
    const Vector3 along = toLocal.MultiplyVector(Vector3(0, 0, 1));
    if (std::fabs(along.z) < 1e-6f) return std::nullopt;
    // Solves origin.z + t * along.z = 0, so tilted rectangles work too.
    const float t = -origin.z / along.z;
    return Vector2(origin.x + along.x * t, origin.y + along.y * t);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screen);
    return local && rect.rect().Contains(local->x, local->y);
}

}  // namespace engine
