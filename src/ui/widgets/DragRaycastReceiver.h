#pragma once
// Raises onRaycastHit every frame a drag points at its object, and onRaycastExit once no drag
// has hit it for hitKeepDuration seconds.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "ui/widgets/IDragRaycastReceiver.h"

namespace Nxa::DragRaycast {

class DragRaycastReceiver : public engine::Component, public IDragRaycastReceiver {
public:
    std::string receiveTag;
    engine::Signal<> onRaycastHit;
    engine::Signal<> onRaycastExit;
    bool isRaycastHit = false;
    float hitKeepDuration = 0.1f;

    std::string GetReceiveTag() override { return receiveTag; }
    void OnHitRayCast(const engine::RaycastHit& hit) override;
    // The last hit taken.
    const engine::RaycastHit& lastHit() const { return lastHit_; }

protected:
    void Awake() override { _hitKeepDuration = 0; }
    void Update() override;

private:
    float _hitKeepDuration = 0;
    engine::RaycastHit lastHit_;
};

}  // namespace Nxa::DragRaycast
