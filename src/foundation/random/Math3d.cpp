/*
 * Rotates points about an axis and solves line and segment problems in plain float arithmetic,
 * comparing without a tolerance. The segment projection first projects onto the infinite line,
 * then classifies that point against the two ends and clamps it. The crossing point is likewise
 * solved for infinite lines and then tested against both spans.
 */
#include "foundation/random/Math3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace NxaUtils {

Vector3 Math3d::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
    // A zero axis is no rotation at all.
    if (axis.Magnitude() == 0) return position;
    // The formula below holds only for a unit axis; a longer one would scale the result as well as
    // turn it.
    const Vector3 k = axis.Normalized();
    const Vector3 v = position - center;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // Rodrigues' formula.
    const Vector3 rotated = v * c + Vector3::Cross(k, v) * s + k * (Vector3::Dot(k, v) * (1 - c));
    return center + rotated;
}

bool Math3d::IsLineLineIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    const float d = Vector2::Cross(a2 - a1, b2 - b1);
    if (d == 0) return false;
    // ua and ub are the fractions along each segment at which the lines cross. For (0,0)-(2,2) and
    // (0,2)-(2,0), d is -8 and both come to 0.5. Segments that merely touch at an end count as
    // crossing.
    const float ua = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / d;
    const float ub = ((a1.y - b1.y) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.y - b1.y)) / d;
    return ua >= 0 && ua <= 1 && ub >= 0 && ub <= 1;
}

bool Math3d::IsInsideLine(Vector3 start, Vector3 end, float x, float y) {
    return x >= std::min(start.x, end.x) && x <= std::max(start.x, end.x) && y >= std::min(start.y, end.y) &&
           y <= std::max(start.y, end.y);
}

Vector3 Math3d::LineLineIntersectionPoint(Vector3 lineAStart, Vector3 lineAEnd, Vector3 lineBStart, Vector3 lineBEnd) {
    const bool aVertical = lineAStart.x == lineAEnd.x;
    const bool bVertical = lineBStart.x == lineBEnd.x;
    if (aVertical && bVertical) return {};
    float x = 0, y = 0;
    if (aVertical || bVertical) {
        // A vertical line has no finite slope, so it supplies x directly and the other line's
        // equation gives y.
        const Vector3& vs = aVertical ? lineAStart : lineBStart;
        const Vector3& s = aVertical ? lineBStart : lineAStart;
        const Vector3& e = aVertical ? lineBEnd : lineAEnd;
        const float m = (e.y - s.y) / (e.x - s.x);
        x = vs.x;
        y = m * x + (s.y - m * s.x);
    } else {
        const float mA = (lineAEnd.y - lineAStart.y) / (lineAEnd.x - lineAStart.x);
        const float mB = (lineBEnd.y - lineBStart.y) / (lineBEnd.x - lineBStart.x);
        // Parallel lines (both horizontal included) have no single crossing.
        if (mA == mB) return {};
        const float bA = lineAStart.y - mA * lineAStart.x;
        const float bB = lineBStart.y - mB * lineBStart.x;
        x = (bB - bA) / (mA - mB);
        y = mA * x + bA;
    }
    if (!IsInsideLine(lineAStart, lineAEnd, x, y) || !IsInsideLine(lineBStart, lineBEnd, x, y)) return {};
    return {x, y, 0};
}

Vector3 Math3d::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    // The dot product is a distance only when lineVec has unit length; a vector of length 2 would
    // move the result four times as far.
    return linePoint + lineVec * Vector3::Dot(point - linePoint, lineVec);
}

int Math3d::PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 v = linePoint2 - linePoint1;
    const Vector3 w = point - linePoint1;
    // The first point itself, with a dot product of 0, also reports 1, as does any point when both
    // ends coincide.
    if (Vector3::Dot(w, v) <= 0) return 1;
    // Comparing lengths is meaningful only for a point already on the line, which is why the
    // caller below projects first.
    return w.Magnitude() <= v.Magnitude() ? 0 : 2;
}

Vector3 Math3d::ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 q = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, q)) {
        case 0: return q;
        case 1: return linePoint1;
        default: return linePoint2;
    }
}

}  // namespace NxaUtils
