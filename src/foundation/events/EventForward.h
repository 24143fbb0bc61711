#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/events/CallbackList.h"

namespace engine {
class GameObject;
}

namespace NxaEvents {

// Lets a click on this object count as a click on `target` (a larger hit area for a small button).
// The callbacks run only when the target has someone to hear the click.
class EventForward : public engine::Copyable<EventForward>, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::GameObject> target;
    CallbackList<> OnAreaClick;
    std::function<void()> SuccessAction;

    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace NxaEvents
