/*
 * Plays an effect whose single component keeps the time, holds the particles and gets them drawn.
 * Effect leaves it idle, the test calls Play, and stepped frames then take it through emission,
 * the last particles dying and one call of onStopped, which the fixture counts.
 */
#include "engine/media/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/media/CanvasRenderer.h"
#include "engine/media/RecordingRenderer.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

class ParticleSystemTest : public UiScene {
protected:
    ParticleSystem& Effect(bool loop) {
        RectTransform* r = Box("effect", root, {0, 0}, {10, 10}, false);
        auto& ps = r->gameObject().AddComponent<ParticleSystem>();
        // Keeps the effect from starting by itself, so the times below count from the test's own
        // Play.
        ps.playOnAwake = false;
        ps.loop = loop;
        ps.duration = 0.5f;
        ps.burst = 12;
        ps.rate = 20;
        ps.lifeMin = ps.lifeMax = 0.4f;
        ps.gravity = {0, -1000};
        ps.speedMin = ps.speedMax = 100;
        ps.spread = 0;  // straight up
        ps.onStopped = [this] { ++stops; };
        return ps;
    }
    int stops = 0;
};

TEST_F(ParticleSystemTest, APlayBurstsEmitsFallsAndReportsItsEndOnce) {
    ParticleSystem& ps = Effect(false);
    ps.Play();
    // The burst comes out inside Play, before any frame has run.
    EXPECT_EQ(ps.particles().size(), 12u);
    Frames(6);  // 0.1 s: the burst and two more from the rate
    EXPECT_EQ(ps.particles().size(), 14u);
    // The burst went up at 100 a second; 0.1 s of gravity has stopped it, halfway up its rise.
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(ps.particles()[i].velocity.y, 0, 1);
        // 100 x 0.1 minus half of 1000 x 0.1 x 0.1 is 10 - 5 = 5; the margin of 1 allows for
        // moving in steps.
        EXPECT_NEAR(ps.particles()[i].position.y, 5, 1);
    }
    Frames(30);  // emission ended at 0.5 s
    EXPECT_FALSE(ps.isEmitting());
    // Emitting and playing are separate states: after 0.6 s nothing new appears, but living
    // particles keep the effect playing.
    EXPECT_TRUE(ps.isPlaying());
    Frames(30);  // the last ones lived 0.4 s
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_EQ(stops, 1);
    // Further frames after the end must not report it again.
    Frames(10);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, LoopsKeepEmittingAndEachParticleIsDrawnInItsOwnColour) {
    ParticleSystem& ps = Effect(true);
    ps.startColor = {1, 1, 0, 1};
    ps.endColor = {1, 1, 0, 0};
    ps.maxParticles = 20;
    ps.Play();
    Frames(120);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_FALSE(ps.particles().empty());
    EXPECT_LE(ps.particles().size(), 20u);
    EXPECT_EQ(stops, 0);

    RecordingRenderer recorder;
    CanvasRenderer().DrawFrame(recorder, Color::black());
    ASSERT_EQ(recorder.draws().size(), ps.particles().size());
    for (size_t i = 0; i < ps.particles().size(); ++i) {
        const auto& p = ps.particles()[i];
        EXPECT_NEAR(recorder.draws()[i].tint.a, 1 - p.age / p.life, 1e-4f);
    }
    ps.Stop();
    // Half a second outlasts the 0.4 s life, so the particles alive at Stop are gone and the end
    // has been reported once.
    Frames(30);
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace engine
