/*
 * Keeps the collider registry in step with enabling and disabling, and lets a hit without a
 * collider report a null transform.
 */
#include "engine/world/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

void Collider::OnEnable() { WorldRegistry<Collider>::Add(this); }
void Collider::OnDisable() { WorldRegistry<Collider>::Remove(this); }

}  // namespace engine
