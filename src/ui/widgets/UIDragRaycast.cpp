/*
 * Moves an icon with the pointer and casts a ray through it into the scene. The drag handlers
 * place the icon and keep isDragging, and Update casts once a frame while that is set. A receiver
 * that stays under the icon is therefore told again on each frame, not once per drag.
 */
#include "ui/widgets/UIDragRaycast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"
#include "ui/widgets/IDragRaycastReceiver.h"

namespace Nxa::DragRaycast {

using namespace engine;

void UIDragRaycast::Awake() {
    // An icon assigned beforehand is kept.
    if (!mIcon) mIcon = GameObject::Create<RectTransform>("icon", &transform());
}

void UIDragRaycast::OnBeginDrag(PointerEventData&) { isDragging = true; }

void UIDragRaycast::OnDrag(PointerEventData& e) {
    isDragging = true;
    PlaceIcon(e.position);
}

void UIDragRaycast::OnEndDrag(PointerEventData& e) {
    isDragging = false;
    PlaceIcon(e.position);
    // This last cast must come before the icon goes back to its local origin, because the ray is
    // aimed from the icon's position.
    CastFromIcon();
    if (mIcon) mIcon->transform().SetLocalPosition({0, 0, 0});
}

void UIDragRaycast::Update() {
    if (isDragging) CastFromIcon();
}

void UIDragRaycast::PlaceIcon(Vector2 pointer) {
    // Below a root canvas world space is screen pixels.
    if (mIcon) mIcon->transform().SetPosition(Vector3{pointer + offset});
}

void UIDragRaycast::CastFromIcon() {
    const Camera* camera = Camera::main();
    if (!camera || !mIcon) return;
    // The icon's position, offset included, decides the aim, not the pointer itself.
    const Vector3 at = mIcon->transform().position();
    if (Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0}), _lastRaycastHit)) HandleHit(_lastRaycastHit);
}

void UIDragRaycast::HandleHit(const RaycastHit& hit) {
    if (!hit.collider) return;
    // The hit object's own receiver only, not its parents'.
    auto* receiver = hit.collider->gameObject().GetComponent<IDragRaycastReceiver>();
    if (!receiver) return;
    const std::string tag = receiver->GetReceiveTag();
    if (tag.empty() || std::find(emitTags.begin(), emitTags.end(), tag) != emitTags.end()) receiver->OnHitRayCast(hit);
}

}  // namespace Nxa::DragRaycast
