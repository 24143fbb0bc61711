/*
 * Advances a clock while playing and, for a system that does not loop, ends it once the duration
 * and the last lifetime have passed; Stop and that timeout share Finish, which runs the stop
 * action.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0.0f;
}

void ParticleSystem::Stop() {
    if (playing_) Finish();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (!loop && time_ >= duration + startLifetime) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the action, so a handler that calls Stop does not finish twice and one that
    // calls Play keeps it playing.
    playing_ = false;
    switch (stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: gameObject().SetActive(false); break;
        case ParticleSystemStopAction::Destroy: engine::Destroy(&gameObject()); break;
        case ParticleSystemStopAction::Callback:
            for (IParticleSystemStopped* handler : gameObject().GetComponents<IParticleSystemStopped>())
                handler->OnParticleSystemStopped();
            break;
    }
}

}  // namespace engine
