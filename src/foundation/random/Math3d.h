#pragma once

#include "foundation/random/Vector2.h"
#include "foundation/random/Vector3.h"

namespace NxaUtils {

// Small vector geometry. Angles are in degrees.
class Math3d {
public:
    static Vector3 RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle);

    static bool IsLineLineIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2);
    // Crossing point of two segments in the x-y plane; the zero vector when they are parallel or
    // the crossing lies outside either segment's span.
    static Vector3 LineLineIntersectionPoint(Vector3 lineAStart, Vector3 lineAEnd, Vector3 lineBStart,
                                             Vector3 lineBEnd);

    static Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point);
    // 0 on the segment, 1 before its first point, 2 beyond its second.
    static int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
    static Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);

private:
    static bool IsInsideLine(Vector3 start, Vector3 end, float x, float y);
};

}  // namespace NxaUtils
