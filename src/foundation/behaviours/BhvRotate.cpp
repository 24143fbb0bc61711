/*
 * Adds a small turn each frame, scaled by the frame time.
 */
#include "foundation/behaviours/BhvRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace NxaUtils {

void BhvRotate::Update() {
    const engine::Quaternion step = engine::Quaternion::Euler(angle * engine::Time::deltaTime());
    // Multiplying on the right applies the step in the object's own frame.
    transform().SetLocalRotation(transform().localRotation() * step);
}

}  // namespace NxaUtils
