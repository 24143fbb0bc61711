#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace NxaUtils {

// Jitters its local position for a while around where it stood (or, in moveingMode, on top of
// its own motion), optionally decaying; outside moveingMode it ends exactly where it began.
class BhvShake : public engine::Component {
public:
    bool moveingMode = false;
    bool decayMode = false;
    float damping = 0.01f;
    float shakeTime = 0.5f;
    engine::Vector3 intensity{0.05f, 0.05f, 0.05f};
    engine::Vector3 _intensity;
    engine::Vector3 _originPos;
    bool isShaking = false;
    float _timer = 0.5f;

    // time <= 0 shakes for shakeTime.
    void Shake(float time, float intensityScale);
    void OnEventShake() { Shake(0.5f, 1); }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace NxaUtils
