#pragma once
#include "engine/world/Collider.h"

namespace engine {

// A sphere around a local point; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Copyable<SphereCollider, Collider> {
public:
    Vector3 center;
    float radius = 0.5f;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
