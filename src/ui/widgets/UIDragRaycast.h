#pragma once
// A UI element that can be dragged onto scene objects: its icon follows the finger and, while it
// is dragged, a ray from the main camera through the icon is tested against the colliders; a hit
// object's IDragRaycastReceiver is told when its tag is empty or among emitTags.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/world/RaycastHit.h"

namespace engine {
class GameObject;
}

namespace Nxa::DragRaycast {

class UIDragRaycast : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    engine::GameObject* mIcon = nullptr;
    engine::Vector2 offset;
    bool isDragging = false;
    std::vector<std::string> emitTags;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnRaycastHitCancel() {}

protected:
    void Awake() override;
    void Update() override;

private:
    void PlaceIcon(engine::Vector2 pointer);
    void CastFromIcon();
    void HandleHit(const engine::RaycastHit& hit);

    engine::RaycastHit _lastRaycastHit;
};

}  // namespace Nxa::DragRaycast
