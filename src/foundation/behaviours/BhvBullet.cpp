/*
 * Steps the position once a frame along the object's own forward axis, plus a drop along world y.
 */
#include "foundation/behaviours/BhvBullet.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace NxaUtils {

void BhvBullet::Update() {
    const float dt = engine::Time::deltaTime();
    // Raised before the move, so this frame already travels at the new speed.
    speed += acceleration * dt;
    engine::Vector3 p = transform().position() + transform().rotation() * engine::Vector3::forward() * (speed * dt);
    p.y -= gravity * dt;
    transform().SetPosition(p);
}

}  // namespace NxaUtils
