#pragma once
#include <string>

#include "engine/world/RaycastHit.h"

namespace Nxa::DragRaycast {

// A scene object that dragged UI elements can point at.
class IDragRaycastReceiver {
public:
    virtual ~IDragRaycastReceiver() = default;
    virtual std::string GetReceiveTag() = 0;
    virtual void OnHitRayCast(const engine::RaycastHit& hit) = 0;
};

}  // namespace Nxa::DragRaycast
