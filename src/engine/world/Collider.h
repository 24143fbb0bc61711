#pragma once
// An analytic shape that Physics::Raycast tests. Only enabled colliders on active objects count.
#include "engine/core/Component.h"
#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"

namespace engine {

class Collider : public Component {
public:
    // The nearest entry point within maxDistance; a ray that starts inside misses (as in the usual
    // engines), so a camera inside a volume still sees what lies beyond.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

protected:
    Collider() = default;
    Collider(const Collider& other) = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
