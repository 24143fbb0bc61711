#pragma once
// A particle effect's timing: it plays for `duration` seconds (again and again when looping), its
// last particles live `startLifetime` seconds longer, and then it stops. With the Callback stop
// action the components of its object that implement IParticleSystemStopped hear about it.
// Drawing the particles is the renderer's business.
#include "engine/core/Component.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

class IParticleSystemStopped {
public:
    virtual ~IParticleSystemStopped() = default;
    virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem : public Copyable<ParticleSystem> {
public:
    ParticleSystem() = default;
    // Settings only; a copy starts stopped.
    ParticleSystem(const ParticleSystem& other)
        : Copyable<ParticleSystem>(other),
          duration(other.duration),
          startLifetime(other.startLifetime),
          loop(other.loop),
          playOnAwake(other.playOnAwake),
          stopAction(other.stopAction) {}

    float duration = 1.0f;
    float startLifetime = 1.0f;
    bool loop = true;
    // Starts playing whenever the object becomes active.
    bool playOnAwake = true;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    // From the beginning.
    void Play();
    // At once, particles cleared; the stop action runs if it was playing.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds since Play, scaled game time.
    float time() const { return time_; }

protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;

private:
    void Finish();

    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
