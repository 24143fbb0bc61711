/*
 * Builds rotations from directions. LookRotation makes three perpendicular axes and converts that
 * matrix to a quaternion, while FromToRotation turns about the cross product of its two
 * directions.
 */
#include "engine/world/LookRotation.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return Quaternion::identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // Looking straight along `up`: any right angle will do.
    if (r.sqrMagnitude() == 0)
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::up(), f).normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by a component known to be large, since s could near zero otherwise.
    // Facing -z with +y up gives a diagonal of -1, 1, -1 and trace -1, so the m11 branch runs with
    // s = 4 and y = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return Quaternion::identity();
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float d = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    Vector3 axis = Vector3::Cross(a, b);
    if (axis.sqrMagnitude() < 1e-12f) {
        if (d > 0) return Quaternion::identity();
        // Opposite directions have no unique axis, so any perpendicular one serves for the half
        // turn. The 0.9 test avoids crossing with a nearly parallel vector: for a = +x it takes
        // up, giving the axis -z.
        axis = Vector3::Cross(std::fabs(a.x) < 0.9f ? Vector3::right() : Vector3::up(), a);
    }
    return Quaternion::AngleAxis(std::acos(d) * Mathf::Rad2Deg, axis.normalized());
}

}  // namespace engine
