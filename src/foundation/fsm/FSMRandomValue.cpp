/*
 * Splits the work by stateInfo.loop, so for a given state one handler writes the parameter and the
 * other does nothing.
 */
#include "foundation/fsm/FSMRandomValue.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "foundation/random/PlatformRandom.h"

namespace NxaUtils {

void FSMRandomValue::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    if (!stateInfo.loop) animator.SetFloat(floatKey, PlatformRandom::Range(minValue, maxValue));
}

void FSMRandomValue::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    if (!stateInfo.loop) return;
    const float t = stateInfo.normalizedTime;
    // The whole part of normalizedTime counts finished repetitions: 1.05 leaves 0.05 and draws,
    // 1.5 leaves 0.5 and does not.
    if (t >= 1.0f && t - std::floor(t) <= 0.1f) animator.SetFloat(floatKey, PlatformRandom::Range(minValue, maxValue));
}

}  // namespace NxaUtils
