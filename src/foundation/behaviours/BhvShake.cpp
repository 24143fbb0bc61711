/*
 * Shake arms a timer and a working copy of the intensity; Update then offsets the local position
 * at random until the timer runs out or the decay finishes.
 */
#include "foundation/behaviours/BhvShake.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/random/PlatformRandom.h"

namespace NxaUtils {

using engine::Vector3;

void BhvShake::Awake() {
    _originPos = transform().localPosition();
    _intensity = intensity;
}

void BhvShake::Shake(float time, float intensityScale) {
    // A shake restarted midway keeps the first resting place; taking the jittered position would
    // make the object drift.
    if (!isShaking) _originPos = transform().localPosition();
    _timer = time > 0 ? time : shakeTime;
    _intensity = intensity * intensityScale;
    isShaking = true;
}

void BhvShake::Update() {
    if (!isShaking) return;
    const float dt = engine::Time::deltaTime();
    _timer -= dt;
    const float r1 = PlatformRandom::Range(-1.0f, 1.0f), r2 = PlatformRandom::Range(-1.0f, 1.0f),
                r3 = PlatformRandom::Range(-1.0f, 1.0f);
    // This frame's jitter uses the strength from before the decay.
    const Vector3 atStart = _intensity;
    if (decayMode) {
        // Loses damping * 60 of its value per second, so damping 0.01 takes about 1% a frame at 60
        // frames a second. Components at 0.01 or below drop to 0.
        for (float* c : {&_intensity.x, &_intensity.y, &_intensity.z})
            *c = *c > 0.01f ? *c - dt * *c * damping * 60 : 0;
    }
    const bool decayed = decayMode && _intensity.x < 0.01f && _intensity.y < 0.01f && _intensity.z < 0.01f;
    if (_timer <= 0 || decayed) {
        isShaking = false;
        if (!moveingMode) transform().SetLocalPosition(_originPos);
        return;
    }
    // Outside moveingMode the offset starts from the resting place each time, so offsets do not
    // add up.
    const Vector3 base = moveingMode ? transform().localPosition() : _originPos;
    transform().SetLocalPosition(base + Vector3{r1 * atStart.x, r2 * atStart.y, r3 * atStart.z});
}

}  // namespace NxaUtils
