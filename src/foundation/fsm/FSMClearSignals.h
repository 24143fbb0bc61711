#pragma once

#include <string>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"

namespace NxaUtils {

// Resets the named triggers when its animation state is entered (ClearEnter) or left (ClearExit).
class FSMClearSignals : public engine::StateMachineBehaviour {
public:
    std::vector<std::string> ClearEnter;
    std::vector<std::string> ClearExit;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
};

}  // namespace NxaUtils
