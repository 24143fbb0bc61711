/*
 * Sends a particle effect's object back to its pool once the effect has run out: Awake requests
 * the stop callback, and the callback looks for the pool and calls Put.
 */
#include "foundation/pool/BhvParticlesCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/pool/BhvEasyPool.h"

namespace NxaUtils {

void BhvParticlesCtrl::Awake() {
    particle = GetComponent<engine::ParticleSystem>();
    if (particle == nullptr) return;
    particle->loop = false;
    particle->stopAction = engine::ParticleSystemStopAction::Callback;
}

void BhvParticlesCtrl::OnParticleSystemStopped() {
    engine::Transform* parent = transform().parent();
    // The search begins at the parent, so a pool on the effect's own object is not considered.
    BhvEasyPool* pool = parent ? parent->gameObject().GetComponentInParent<BhvEasyPool>(true) : nullptr;
    if (pool == nullptr) {
        engine::Log::Warning("粒子位于对象池节点内，才能自动回收" + name());
        return;
    }
    pool->Put(&gameObject());
}

}  // namespace NxaUtils
