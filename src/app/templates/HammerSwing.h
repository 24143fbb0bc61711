#pragma once

#include "engine/animation/StateMachineBehaviour.h"

// The hammer's blow: on entering its state the hammer picture swings down onto the tile and back.
class HammerSwing : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};
