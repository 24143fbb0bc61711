/*
 * Runs an effect made of two components, a ParticleSystem that keeps the time and a
 * ParticleRenderer that holds and draws the particles. Effect sets up both on one object, the
 * tests step frames, and the particle list is checked against figures worked out from rate,
 * lifetime and gravity.
 */
#include "engine/media/ParticleRenderer.h"

#include <gtest/gtest.h>

#include "engine/media/CanvasRenderer.h"
#include "engine/media/RecordingRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

class ParticleRendererTest : public UiScene {
protected:
    // A 0.5 s effect whose particles fly straight up at 100 a second and live 0.4 s.
    ParticleRenderer& Effect(bool loop) {
        GameObject& go = Box("effect", root, {0, 0}, {10, 10}, false)->gameObject();
        system = &go.AddComponent<ParticleSystem>();
        system->loop = loop;
        system->duration = 0.5f;
        system->startLifetime = 0.4f;
        auto& look = go.AddComponent<ParticleRenderer>();
        look.burst = 12;
        look.rate = 20;
        look.lifeMin = look.lifeMax = 1.0f;  // capped by the system's 0.4 s
        look.gravity = {0, -1000};
        look.speedMin = look.speedMax = 100;
        look.spread = 0;
        return look;
    }
    // Set by Effect and owned by the game object, so it is null until Effect has run.
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleRendererTest, FollowsItsSystemBurstEmitFallAndClearWhenItStops) {
    ParticleRenderer& look = Effect(false);
    Frames(7);  // the burst comes out in the first frame and then flies for 0.1 s; two more from the rate
    ASSERT_EQ(look.particles().size(), 14u);
    for (int i = 0; i < 12; ++i) {
        // 100 up minus 1000 x 0.1 s leaves a speed of about 0.
        EXPECT_NEAR(look.particles()[i].velocity.y, 0, 1) << "0.1 s of gravity stopped the rise";
        EXPECT_FLOAT_EQ(look.particles()[i].life, 0.4f);
    }
    Frames(30);  // past the 0.5 s of emission
    ASSERT_TRUE(system->isPlaying());
    // About 0.6 s in: the burst is gone, and what is left came from the rate less than 0.4 s ago.
    const size_t left = look.particles().size();
    Frames(6);
    EXPECT_LT(look.particles().size(), left) << "nothing new after the duration";
    // The last particle can start at 0.5 s and live 0.4 s, so by about 1.2 s none remain and the
    // system has stopped by itself.
    Frames(30);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(look.particles().empty());
    system->Play();
    Frames(1);
    EXPECT_GE(look.particles().size(), 12u) << "a new play bursts again";
    system->Stop();
    Frames(1);
    EXPECT_TRUE(look.particles().empty());
}

TEST_F(ParticleRendererTest, LoopingEffectsKeepEmittingAndEachParticleIsDrawnInItsOwnColour) {
    ParticleRenderer& look = Effect(true);
    look.startColor = {1, 1, 0, 1};
    look.endColor = {1, 1, 0, 0};
    look.maxParticles = 20;
    // Two seconds, four times the duration, so an effect that did not loop would be long over.
    Frames(120);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(look.particles().empty());
    EXPECT_LE(look.particles().size(), 20u);

    RecordingRenderer recorder;
    CanvasRenderer().DrawFrame(recorder, Color::black());
    ASSERT_EQ(recorder.draws().size(), look.particles().size());
    for (size_t i = 0; i < look.particles().size(); ++i) {
        const auto& p = look.particles()[i];
        // Draw i belongs to particle i. Alpha fades evenly from 1 to 0: at age 0.1 of 0.4 it is
        // 0.75.
        EXPECT_NEAR(recorder.draws()[i].tint.a, 1 - p.age / p.life, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
