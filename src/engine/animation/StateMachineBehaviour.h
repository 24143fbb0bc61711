#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Attached to a state of an Animator; told when the state is entered, updated each frame while
// current, and exited.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo) {}
};

}  // namespace engine
