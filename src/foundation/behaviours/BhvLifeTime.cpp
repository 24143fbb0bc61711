/*
 * Counts lifeTime down each frame and, once it falls below zero, emits the signal and then
 * destroys or hides the object.
 */
#include "foundation/behaviours/BhvLifeTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace NxaUtils {

void BhvLifeTime::Update() {
    if (lifeTime >= 0) lifeTime -= engine::Time::deltaTime();
    if (lifeTime < 0) CheckRecovery();
}

void BhvLifeTime::CheckRecovery() {
    // Refilled before the signal, so a lifeTime set by a listener stands.
    lifeTime = lifeTimeMax;
    onLifeTimeEnd.Emit();
    if (destoryMode == DestoryMode::Destory)
        engine::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}

}  // namespace NxaUtils
