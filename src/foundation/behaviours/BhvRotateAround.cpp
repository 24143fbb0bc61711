/*
 * Advances the orbit by a small turn each frame, starting from wherever the object is now, so its
 * distance from the pivot sets the radius.
 */
#include "foundation/behaviours/BhvRotateAround.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace NxaUtils {

void BhvRotateAround::Update() {
    engine::Transform* p = pivot.get();
    if (!p || rotateAxis.sqrMagnitude() == 0) return;
    const engine::Quaternion q = engine::Quaternion::AngleAxis(speed * engine::Time::deltaTime(), rotateAxis);
    const engine::Vector3 centre = p->position();
    transform().SetPosition(centre + q * (transform().position() - centre));
    // The same turn keeps the object's facing fixed relative to the pivot.
    transform().SetRotation(q * transform().rotation());
}

}  // namespace NxaUtils
