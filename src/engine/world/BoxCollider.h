#pragma once
#include "engine/world/Collider.h"

namespace engine {

// A box in the object's local space, turned and scaled with it.
class BoxCollider : public Copyable<BoxCollider, Collider> {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
