#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace NxaUtils {

// Keeps its object at the target's position.
class BhvPin : public engine::Component {
public:
    engine::Handle<engine::Transform> target;

    void Pin(engine::Transform* trans) { target = trans; }
    void UnPin() { target.reset(); }

protected:
    void Update() override;
    void OnDestroy() override { target.reset(); }
};

}  // namespace NxaUtils
