#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A cheap particle effect on the canvas: sprites thrown from the object's position with a
// random direction and speed, pulled by gravity, spinning, growing or shrinking and fading from
// a start colour to an end colour over their life. Emits at a rate and in a burst at the start;
// plays once or loops. Positions are in the object's local units, so the effect moves with it.
class ParticleSystem : public Copyable<ParticleSystem, Graphic> {
public:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, life = 1;
        float rotation = 0, spin = 0;
        float size = 1;
    };

    // Settings.
    std::shared_ptr<const Sprite> sprite;
    float duration = 1.0f;       // seconds of emission per play
    bool loop = false;
    bool playOnAwake = true;
    int burst = 0;               // particles at the start of each play
    float rate = 10.0f;          // particles per second while emitting
    int maxParticles = 200;
    float lifeMin = 0.6f, lifeMax = 1.0f;
    float speedMin = 100.0f, speedMax = 200.0f;
    float angle = 90.0f, spread = 360.0f;  // direction in degrees (90 up) and the cone around it
    Vector2 gravity{0, -300.0f};
    float startSize = 24.0f, endSize = 8.0f;
    float spinMin = -180.0f, spinMax = 180.0f;
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0);

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear();
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // The colour a particle has now (before the graphic's colour).
    Color ColorOf(const Particle& p) const;
    // Called once each time a play ends (no emission, no particles left).
    std::function<void()> onStopped;

    // Advances by `dt` seconds (Update does it with the frame's time).
    void Simulate(float dt);
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }

    bool Raycast(Vector2) const override { return false; }
    UIMesh BuildMesh() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Emit(int count);
    float Random(float lo, float hi);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool emitting_ = false;
    bool wasPlaying_ = false;
    float elapsed_ = 0, owed_ = 0;
};

}  // namespace engine
