#pragma once

#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"

namespace NxaUtils {

// Hands a finished particle effect back to the nearest BhvEasyPool above it.
class BhvParticlesCtrl : public engine::Copyable<BhvParticlesCtrl>, public engine::IParticleSystemStopped {
public:
    engine::ParticleSystem* particle = nullptr;

    void OnParticleSystemStopped() override;

protected:
    void Awake() override;
};

}  // namespace NxaUtils
