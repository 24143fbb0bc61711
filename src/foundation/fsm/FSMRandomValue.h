#pragma once

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace NxaUtils {

// Feeds a float parameter a fresh random value in [minValue, maxValue]: on entering a state that
// does not loop, and in a looping state on every frame of the first tenth of each repetition
// after the first. Uses the unseeded platform generator.
class FSMRandomValue : public engine::StateMachineBehaviour {
public:
    std::string floatKey;
    float minValue = 0.0f;
    float maxValue = 1.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};

}  // namespace NxaUtils
