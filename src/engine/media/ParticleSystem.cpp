/*
 * Simulates a set of particles and turns them into a mesh of quads. Play starts emission with a
 * burst. Simulate, run each frame by Update, ages and moves the live particles, drops the dead
 * ones, emits new ones and reports the end of a play. ColorOf and BuildMesh only read the state
 * this leaves behind.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {
namespace {

// Gives systems built one after another different random sequences: the first gets 12345 + 7919 =
// 20264.
std::uint32_t NextSeed() {
    static std::uint32_t seed = 12345;
    return seed += 7919;
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) { SetRaycastTarget(false); }

// A copy takes the settings, not the particles in flight.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Copyable<ParticleSystem, Graphic>(other),
      sprite(other.sprite), duration(other.duration), loop(other.loop), playOnAwake(other.playOnAwake),
      burst(other.burst), rate(other.rate), maxParticles(other.maxParticles), lifeMin(other.lifeMin),
      lifeMax(other.lifeMax), speedMin(other.speedMin), speedMax(other.speedMax), angle(other.angle),
      spread(other.spread), gravity(other.gravity), startSize(other.startSize), endSize(other.endSize),
      spinMin(other.spinMin), spinMax(other.spinMax), startColor(other.startColor), endColor(other.endColor),
      random_(NextSeed()) {}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    emitting_ = true;
    wasPlaying_ = true;
    // Particles left from an earlier play stay alive and count against maxParticles in the new
    // burst.
    elapsed_ = 0;
    owed_ = 0;
    Emit(burst);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::Random(float lo, float hi) {
    return lo + (hi - lo) * std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        const float a = (angle + Random(-spread / 2, spread / 2)) * Mathf::Deg2Rad;
        const float speed = Random(speedMin, speedMax);
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        // The floor keeps age / life from dividing by zero when lifeMin and lifeMax are 0.
        p.life = std::max(0.01f, Random(lifeMin, lifeMax));
        p.rotation = Random(0, 360);
        p.spin = Random(spinMin, spinMax);
        p.size = startSize;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // With no time passing nothing changes, and onStopped is not called either.
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position: at 100 up, gravity -300 and a step of 0.1, it becomes
        // 70 and the particle rises 7.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.size = startSize + (endSize - startSize) * std::min(1.0f, p.age / p.life);
    }
    // Removing the dead before emitting frees their places under maxParticles; new particles start
    // at age 0 because ageing is already done.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_) {
        elapsed_ += dt;
        owed_ += rate * dt;
        // The fraction carries over: at rate 10 and steps of 0.016, 0.16 is owed each time, so the
        // seventh step reaches 1.12, emits one and keeps 0.12.
        const int n = static_cast<int>(owed_);
        owed_ -= n;
        Emit(n);
        if (elapsed_ >= duration) {
            if (loop) {
                elapsed_ -= duration;
                Emit(burst);
            } else {
                emitting_ = false;
            }
        }
    }
    // The flag drops before the callback, so onStopped may call Play again without its new state
    // being overwritten.
    if (wasPlaying_ && !isPlaying()) {
        wasPlaying_ = false;
        if (onStopped) onStopped();
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Color::LerpUnclamped(startColor, endColor, std::min(1.0f, p.age / p.life));
}

UIMesh ParticleSystem::BuildMesh() const {
    UIMesh mesh;
    const ImageGeometry::UvRect uv = sprite ? ImageGeometry::SpriteUv(*sprite) : ImageGeometry::kWholeTexture;
    for (const Particle& p : particles_) {
        const float h = p.size / 2, r = p.rotation * Mathf::Deg2Rad;
        // Half-size axes turned by the rotation; their sums and differences give the four corners.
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
