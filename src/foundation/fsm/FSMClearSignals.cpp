/*
 * Resets triggers at the edges of an animation state, so one left set earlier cannot fire a later
 * transition. Empty lists do nothing.
 */
#include "foundation/fsm/FSMClearSignals.h"

#include "engine/animation/Animator.h"

namespace NxaUtils {

void FSMClearSignals::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    for (const std::string& trigger : ClearEnter) animator.ResetTrigger(trigger);
}

void FSMClearSignals::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    for (const std::string& trigger : ClearExit) animator.ResetTrigger(trigger);
}

}  // namespace NxaUtils
