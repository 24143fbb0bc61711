#pragma once
#include "engine/core/Component.h"
#include "engine/world/RaycastHit.h"

namespace Nxa::DragRaycast {

// An empty hub: nothing sets Instance and the hook does nothing, kept as a place to listen.
class DragRaycastManager : public engine::Component {
public:
    static inline DragRaycastManager* Instance = nullptr;
    void OnRaycastHit(const engine::RaycastHit&) {}
};

}  // namespace Nxa::DragRaycast
