/*
 * Each hit refills a countdown that Update drains; running out ends the held state.
 */
#include "ui/widgets/DragRaycastReceiver.h"

#include "engine/core/Time.h"

namespace Nxa::DragRaycast {

void DragRaycastReceiver::OnHitRayCast(const engine::RaycastHit& hit) {
    lastHit_ = hit;
    // Listeners can read the new lastHit, but on a first hit isRaycastHit is still false.
    onRaycastHit.Emit();
    isRaycastHit = true;
    _hitKeepDuration = hitKeepDuration;
}

void DragRaycastReceiver::Update() {
    if (!isRaycastHit) return;
    _hitKeepDuration -= engine::Time::deltaTime();
    if (_hitKeepDuration <= 0) {
        isRaycastHit = false;
        onRaycastExit.Emit();
    }
}

}  // namespace Nxa::DragRaycast
