#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace NxaUtils {

// Follows a target at an offset turned with the target's heading, easing its position and either
// looking at the target or easing its angles towards (defaultRotation.x, heading, defaultRotation.z).
class BhvCameraFollow : public engine::Component {
public:
    bool followAtStart = true;
    engine::Vector3 pinOffset;
    engine::Vector3 defaultRotation;
    engine::Handle<engine::Transform> followTarget;
    bool isLookAt = false;
    float followLerpSpeed = 2;
    float followLerpSpeedPlus = 1;
    bool isFollow = false;

    void Follow(engine::Transform* target, engine::Vector3 offset);
    void UnFollow();
    void ForceSetPostion();
    void SetLookAtDelay(float time);
    void SetRotateSpeedUp(float time);
    void SetLookAtDefault() { isLookAt = false; }
    void SetRotateLerpDefault() { followLerpSpeedPlus = 1; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 Wanted(const engine::Transform& target) const;
};

}  // namespace NxaUtils
