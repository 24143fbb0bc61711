/*
 * Plays one hammer blow as a tween sequence on the animator's own transform each time the state is
 * entered.
 */
#include "app/templates/HammerSwing.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using engine::Vector3;

void HammerSwing::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    engine::Transform& hammer = animator.transform();
    // Raised back first, then struck forward past upright, then at rest: within the state's length.
    const float beat = stateInfo.length > 0 ? stateInfo.length / 4 : 0.1f;
    // The steps take 1, 1 and 2 beats. A 0.8 s state gives 0.2, 0.2 and 0.4 s; a length of zero
    // falls back to 0.4 s in all.
    engine::Tweens::Sequence(hammer)
        .Append(engine::Tweens::LocalRotate(hammer, Vector3(0, 0, 35), beat).SetEase(engine::Ease::OutSine))
        .Append(engine::Tweens::LocalRotate(hammer, Vector3(0, 0, -50), beat).SetEase(engine::Ease::InBack))
        .Append(engine::Tweens::LocalRotate(hammer, Vector3::zero(), beat * 2).SetEase(engine::Ease::OutBounce));
}
