#pragma once
#include "engine/core/Component.h"

namespace NxaUtils {

// Flies forward, faster each second by `acceleration`, and sinks at a constant `gravity` rate.
class BhvBullet : public engine::Component {
public:
    float speed = 1;
    float acceleration = 1;
    float gravity = 9.8f;

protected:
    void Update() override;
};

}  // namespace NxaUtils
