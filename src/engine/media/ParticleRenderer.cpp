/*
 * Runs a particle effect on the CPU and shows it as a UI graphic. Each Update moves and ages the
 * live particles, removes the dead, then emits bursts and a steady stream. A ParticleSystem on the
 * same object, if there is one, sets the timing; without one the effect bursts once and streams
 * on. BuildMesh and ColorOf only read the result.
 */
#include "engine/media/ParticleRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {
namespace {

// Each effect gets its own sequence, the same from run to run (screenshots compare).
std::uint32_t NextSeed() {
    static std::uint32_t seed = 12345;
    return seed += 7919;
}

}  // namespace

ParticleRenderer::ParticleRenderer() : random_(NextSeed()) { SetRaycastTarget(false); }

// Copies the settings but not the live particles or the clock, so a copy starts its effect afresh
// with its own random sequence.
ParticleRenderer::ParticleRenderer(const ParticleRenderer& other)
    : Copyable<ParticleRenderer, Graphic>(other),
      sprite(other.sprite),
      burst(other.burst),
      rate(other.rate),
      maxParticles(other.maxParticles),
      lifeMin(other.lifeMin),
      lifeMax(other.lifeMax),
      speedMin(other.speedMin),
      speedMax(other.speedMax),
      angle(other.angle),
      spread(other.spread),
      gravity(other.gravity),
      startSize(other.startSize),
      endSize(other.endSize),
      spinMin(other.spinMin),
      spinMax(other.spinMax),
      startColor(other.startColor),
      endColor(other.endColor),
      random_(NextSeed()) {}

float ParticleRenderer::Random(float lo, float hi) {
    return lo + (hi - lo) * std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

void ParticleRenderer::Emit(int count, float lifeCap) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        const float a = (angle + Random(-spread / 2, spread / 2)) * Mathf::Deg2Rad;
        const float speed = Random(speedMin, speedMax);
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        // The floor of 0.01 holds even for a zero cap, so dividing age by life stays defined.
        p.life = std::clamp(Random(lifeMin, lifeMax), 0.01f, std::max(0.01f, lifeCap));
        p.rotation = Random(0, 360);
        p.spin = Random(spinMin, spinMax);
        p.size = startSize;
        particles_.push_back(p);
    }
}

void ParticleRenderer::Simulate(float dt) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    // A stopped system clears everything at once, and the reset clock lets the next play burst
    // again.
    if (system && !system->isPlaying()) {
        particles_.clear();
        lastTime_ = -1, cycle_ = -1, owed_ = 0;
        return;
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.size = startSize + (endSize - startSize) * std::min(1.0f, p.age / p.life);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    float lifeCap = lifeMax;
    bool emitting = true;
    if (system) {
        const float t = system->time();
        if (t < lastTime_) cycle_ = -1;  // played again from the start
        lastTime_ = t;
        emitting = system->loop || t < system->duration;
        lifeCap = system->startLifetime;
        // Counts whole rounds so that a loop bursts once in each: with duration 2, time 4.1 is
        // round 2. A duration of 0 stays in round 0 instead of dividing by it.
        const long cycle = system->duration > 0 ? static_cast<long>(t / system->duration) : 0;
        if (emitting && cycle != cycle_) Emit(burst, lifeCap);
        cycle_ = cycle;
    } else if (cycle_ < 0) {
        cycle_ = 0;
        Emit(burst, lifeCap);
    }
    if (emitting) {
        // Carries fractions between frames: rate 10 at 0.016 seconds owes 0.16 a frame, so the
        // first particle comes on the seventh, with 0.12 left over.
        owed_ += rate * dt;
        const int n = static_cast<int>(owed_);
        owed_ -= n;
        Emit(n, lifeCap);
    }
}

void ParticleRenderer::Update() { Simulate(Time::deltaTime()); }

Color ParticleRenderer::ColorOf(const Particle& p) const {
    return Color::LerpUnclamped(startColor, endColor, std::min(1.0f, p.age / p.life));
}

UIMesh ParticleRenderer::BuildMesh() const {
    UIMesh mesh;
    const ImageGeometry::UvRect uv = sprite ? ImageGeometry::SpriteUv(*sprite) : ImageGeometry::kWholeTexture;
    for (const Particle& p : particles_) {
        const float h = p.size / 2, r = p.rotation * Mathf::Deg2Rad;
        // Half-size axes turned by the particle's rotation; adding and subtracting them gives the
        // corners. Four vertices are written per particle, in list order, because the canvas
        // renderer finds a particle's quad by its index.
        const Vector2 ax{std::cos(r) * h, std::sin(r) * h}, ay{-std::sin(r) * h, std::cos(r) * h};
        const auto b = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({p.position - ax - ay, uv.At({0, 0})});
        mesh.vertices.push_back({p.position - ax + ay, uv.At({0, 1})});
        mesh.vertices.push_back({p.position + ax + ay, uv.At({1, 1})});
        mesh.vertices.push_back({p.position + ax - ay, uv.At({1, 0})});
        mesh.AddTriangle(b, b + 1, b + 2);
        mesh.AddTriangle(b, b + 2, b + 3);
    }
    return mesh;
}

}  // namespace engine
