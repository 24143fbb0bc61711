/*
 * Runs one hammer as a timed coroutine that ends by destroying its own game object, about 1.8
 * seconds after Play.
 */
#include "play/AnimationHammer.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/flow/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

void AnimationHammer::Play(engine::Vector3 target) {
    moveTarget = target;
    StartCoroutine(PlaySequence());
}

engine::Task AnimationHammer::PlaySequence() {
    engine::Tweens::Move(transform(), moveTarget, 0.3f);
    co_await engine::Wait(0.3f);
    co_await engine::Wait(0.5f);
    if (auto* animator = GetComponentInChildren<engine::Animator>(true)) animator->Play("hammer");
    // The burst lives among the hammer's children.
    for (auto* particles : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // The search can return a particle system on the hammer itself; that one is passed over,
        // and the break stops after the first child's burst.
        if (&particles->gameObject() == &gameObject()) continue;
        particles->Play();
        break;
    }
    co_await engine::Wait(1.0f);
    engine::Destroy(&gameObject());
}
