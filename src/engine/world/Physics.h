#pragma once
#include <limits>
#include <optional>

#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"

namespace engine {

// Ray tests against the enabled colliders. No simulation.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance, or none.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
};

}  // namespace engine
