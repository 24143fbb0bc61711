#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace NxaUtils {

// Circles its object around the pivot's position about rotateAxis at `speed` degrees per second.
class BhvRotateAround : public engine::Component {
public:
    engine::Handle<engine::Transform> pivot;
    engine::Vector3 rotateAxis;
    float speed = 0;

protected:
    void Update() override;
};

}  // namespace NxaUtils
