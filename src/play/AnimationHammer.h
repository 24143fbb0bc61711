#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// The hammer item's flight: to its target, a blow with its particles, then gone.
class AnimationHammer : public engine::Component {
public:
    engine::Vector3 moveTarget;  // world position

    void Play(engine::Vector3 target);

private:
    engine::Task PlaySequence();
};
