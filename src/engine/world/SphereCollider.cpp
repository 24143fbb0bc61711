/*
 * Finds where a ray enters the sphere in world space, relying on the ray's unit-length direction
 * so that t is a true distance.
 */
#include "engine/world/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 c = transform().TransformPoint(center);
    const Vector3 s = transform().lossyScale();
    const float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vector3 oc = ray.origin - c;
    const float b = Vector3::Dot(oc, ray.direction);
    const float q = oc.sqrMagnitude() - r * r;
    if (q <= 0) return false;  // starts inside
    const float disc = b * b - q;
    if (disc < 0) return false;
    // The smaller root is the entry point. From 5 units away, aimed at the centre with r = 1: b =
    // -5, q = 24, disc = 1, t = 4.
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).normalized();
    hit.distance = t;
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

}  // namespace engine
