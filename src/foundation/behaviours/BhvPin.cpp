/*
 * Copies the target's position each frame while there is one; rotation is left alone.
 */
#include "foundation/behaviours/BhvPin.h"

#include "engine/core/Transform.h"

namespace NxaUtils {

void BhvPin::Update() {
    if (engine::Transform* t = target.get()) transform().SetPosition(t->position());
}

}  // namespace NxaUtils
