#pragma once
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Transform;

// What a ray test found: where, the surface normal there, how far along the ray, and whom.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Transform* transform() const;
};

}  // namespace engine
