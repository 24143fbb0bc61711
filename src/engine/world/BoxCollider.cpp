#include "engine/world/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // In local space the box is axis-aligned; the ray's parameter stays the world distance
    // because the local direction is the image of the unit world direction.
    const Matrix4x4 toLocal = transform().worldToLocalMatrix();
    const Vector3 o = toLocal.MultiplyPoint(ray.origin) - center;
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z};
    const float half[3] = {std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
    float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(da[k]) < 1e-12f) {
            if (oa[k] < -half[k] || oa[k] > half[k]) return false;
            continue;
        }
        float t0 = (-half[k] - oa[k]) / da[k], t1 = (half[k] - oa[k]) / da[k];
        float s = -1;
        if (t0 > t1) std::swap(t0, t1), s = 1;
        if (t0 > tNear) tNear = t0, axis = k, sign = s;
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0 || tNear > maxDistance) return false;
    // A face normal goes to world space by the inverse transpose: row `axis` of toLocal.
    const Vector3 n{toLocal.m[axis][0] * sign, toLocal.m[axis][1] * sign, toLocal.m[axis][2] * sign};
    hit.point = ray.GetPoint(tNear);
    hit.normal = n.normalized();
    hit.distance = tNear;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

}  // namespace engine
