/*
 * Passes a click to the click handlers of the target object, then runs its own callbacks,
 * SuccessAction before OnAreaClick.
 */
#include "foundation/events/EventForward.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

namespace NxaEvents {

void EventForward::OnPointerClick(engine::PointerEventData& e) {
    engine::GameObject* to = target.get();
    if (to == nullptr) return;
    const auto handlers = to->GetComponents<engine::IPointerClickHandler>();
    for (engine::IPointerClickHandler* handler : handlers) {
        // Forwarding to itself would loop.
        if (handler != this) handler->OnPointerClick(e);
    }
    // The list is not filtered, so a target whose only handler is this component still runs the
    // callbacks.
    if (handlers.empty()) return;
    if (SuccessAction) SuccessAction();
    OnAreaClick.Invoke();
}

void EventForward::RemapReferences(const engine::CloneMap& map) { target = map.Remap(target); }

}  // namespace NxaEvents
