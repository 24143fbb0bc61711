#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

// The look of a particle effect on the canvas: sprites thrown from the object's position in a
// cone of directions at a random speed, pulled by gravity, spinning, changing size and fading
// from a start to an end colour over their life. It emits while the ParticleSystem on the same
// object plays within its duration (a burst at the start of each cycle, then `rate` a second),
// lives no longer than the system's startLifetime, and clears when the system stops. Without a
// ParticleSystem it emits all the time. Positions are local, so the effect moves with its object.
class ParticleRenderer : public Copyable<ParticleRenderer, Graphic> {
public:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, life = 1;
        float rotation = 0, spin = 0;
        float size = 1;
    };

    std::shared_ptr<const Sprite> sprite;
    int burst = 0;
    float rate = 10.0f;  // a second
    int maxParticles = 200;
    float lifeMin = 0.6f, lifeMax = 1.0f;
    float speedMin = 100.0f, speedMax = 200.0f;
    float angle = 90.0f, spread = 360.0f;  // degrees: 90 is up; the cone's full width
    Vector2 gravity{0, -300.0f};
    float startSize = 24.0f, endSize = 8.0f;
    float spinMin = -180.0f, spinMax = 180.0f;
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0);

    ParticleRenderer();
    // Settings only, nothing in flight.
    ParticleRenderer(const ParticleRenderer& other);

    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's colour now, before the graphic's own colour.
    Color ColorOf(const Particle& p) const;
    // Advances by `dt` seconds; Update does it with the frame's time.
    void Simulate(float dt);
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }

    bool Raycast(Vector2) const override { return false; }
    // One quad per particle, in local units.
    UIMesh BuildMesh() const override;

protected:
    void Update() override;

private:
    void Emit(int count, float lifeCap);
    float Random(float lo, float hi);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float owed_ = 0;
    float lastTime_ = -1;
    long cycle_ = -1;
};

}  // namespace engine
