#include "play/AnimationHammer.h"

#include "engine/core/GameObject.h"
#include "engine/flow/Wait.h"
#include "engine/tween/Tweens.h"
#include "play/standin/StandInEffect.h"

void AnimationHammer::Play(engine::Vector3 target) {
    moveTarget = target;
    StartCoroutine(PlaySequence());
}

engine::Task AnimationHammer::PlaySequence() {
    engine::Tweens::Move(transform(), moveTarget, 0.3f);
    co_await engine::Wait(0.3f);
    co_await engine::Wait(0.5f);
    // The animator sits on the hammer itself, the burst among its children.
    if (auto* animator = GetComponent<StandInEffect>()) animator->Play("hammer");
    for (StandInEffect* effect : GetComponentsInChildren<StandInEffect>(true)) {
        if (&effect->gameObject() == &gameObject()) continue;
        effect->Play();
        break;
    }
    co_await engine::Wait(1.0f);
    engine::Destroy(&gameObject());
}
