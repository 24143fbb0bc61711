#pragma once

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace NxaUtils {

// Passes an animation state's enter/update/exit on as BhvFSM-style messages for the state named
// StateName, to the components of the animated object's parent.
class FSMMessagePass : public engine::StateMachineBehaviour {
public:
    std::string StateName;
    bool enter = true;
    bool update = false;
    bool exit = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) override;

private:
    void Pass(engine::Animator& animator, int phase) const;
};

}  // namespace NxaUtils
