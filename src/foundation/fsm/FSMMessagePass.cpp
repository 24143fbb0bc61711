/*
 * Forwards animation state callbacks as messages to the scene object above the animator, each
 * phase behind its own flag. Names come from BhvFSM::MessageName, so the same handler can serve
 * both kinds of state machine: StateName "run" on exit gives "OnRunExit".
 */
#include "foundation/fsm/FSMMessagePass.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/events/MessageSender.h"
#include "foundation/fsm/BhvFSM.h"

namespace NxaUtils {

void FSMMessagePass::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (enter) Pass(animator, static_cast<int>(BhvFSM::Phase::Enter));
}

void FSMMessagePass::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (update) Pass(animator, static_cast<int>(BhvFSM::Phase::Update));
}

void FSMMessagePass::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (exit) Pass(animator, static_cast<int>(BhvFSM::Phase::Exit));
}

void FSMMessagePass::Pass(engine::Animator& animator, int phase) const {
    // An empty StateName switches forwarding off without a log entry.
    if (StateName.empty()) return;
    engine::Transform* parent = animator.transform().parent();
    const std::string message = BhvFSM::MessageName(StateName, static_cast<BhvFSM::Phase>(phase));
    // Receivers are looked up on the parent, so an animator at the root has nowhere to send.
    if (parent == nullptr) {
        engine::Log::Error("FSMMessagePass: '{}' has no parent to receive {}", animator.name(), message);
        return;
    }
    // Passes true: an enabled phase that no component handles is logged as an error.
    NxaEvents::MessageSender::Send(parent->gameObject(), message, true);
}

}  // namespace NxaUtils
