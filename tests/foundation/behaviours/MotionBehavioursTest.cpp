// The motions: rotate, rotate around, bullet, move to, pin, follow, shake, angle clamp, life time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/behaviours/BhvAngleClamp.h"
#include "foundation/behaviours/BhvBullet.h"
#include "foundation/behaviours/BhvCameraFollow.h"
#include "foundation/behaviours/BhvLifeTime.h"
#include "foundation/behaviours/BhvMoveTo.h"
#include "foundation/behaviours/BhvPin.h"
#include "foundation/behaviours/BhvRotate.h"
#include "foundation/behaviours/BhvRotateAround.h"
#include "foundation/behaviours/BhvShake.h"

namespace NxaUtils {
namespace {

using engine::GameObject;
using engine::Vector3;

// Compares component by component, the measured vector first. A failure is reported at these
// lines, not at the caller's, so look at the printed values to find the check.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Sets up a fresh engine for each test. Seconds turns a time into the nearest whole number of
// frames, so 0.95 s becomes 61 frames and 0.1 s becomes 6.
class MotionTest : public ::testing::Test {
protected:
    MotionTest() { engine::Engine::Reset(); }
    ~MotionTest() override { engine::Engine::Reset(); }
    GameObject* Make(const char* name, Vector3 at = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return go;
    }
    // Frames of 1/64 s land on whole seconds exactly.
    void Seconds(float s) { driver.RunFrames(static_cast<int>(std::lround(s * 64))); }
    engine::FixedStepDriver driver{1.0f / 64.0f};
};

TEST_F(MotionTest, RotationsTurnAtTheirRate) {
    GameObject* spin = Make("spin");
    spin->AddComponent<BhvRotate>().angle = {0, 90, 0};
    GameObject* pivot = Make("pivot", {1, 0, 1});
    // Starts 2 along +x from the pivot. At 90 degrees a second it is at pivot + (0, 0, -2) after
    // one second and at pivot + (-2, 0, 0) after two.
    GameObject* moon = Make("moon", {3, 0, 1});
    auto& around = moon->AddComponent<BhvRotateAround>();
    around.pivot = &pivot->transform();
    around.rotateAxis = {0, 1, 0};
    around.speed = 90;
    Seconds(1);
    // A quarter turn about y: forward becomes right; the moon goes from +x of the pivot to -z.
    ExpectNear(spin->transform().rotation() * Vector3::forward(), {1, 0, 0});
    ExpectNear(moon->transform().position(), {1, 0, -1});
    // The moon turns along with its orbit, so its own forward has also gone a quarter turn.
    ExpectNear(moon->transform().rotation() * Vector3::forward(), {1, 0, 0});
    Seconds(1);
    ExpectNear(moon->transform().position(), {-1, 0, 1});
}

TEST_F(MotionTest, ABulletSpeedsUpAlongItsHeadingAndSinksAtAConstantRate) {
    GameObject* shot = Make("shot");
    auto& b = shot->AddComponent<BhvBullet>();
    b.speed = 2;
    b.acceleration = 1;
    b.gravity = 3;
    Seconds(1);
    // Speed grows from 2 to 3: about 2.5 forward; 3 down, not a growing fall.
    EXPECT_NEAR(shot->transform().position().z, 2.5f, 0.02f);
    // The check at one second is the telling one: an accelerating fall would be at about -1.5
    // here, yet at two seconds both kinds would be near -6.
    EXPECT_NEAR(shot->transform().position().y, -3, 1e-3f);
    // The field holds the current speed, not just the starting one, so it has grown from 2 to 3.
    EXPECT_NEAR(b.speed, 3, 1e-4f);
    Seconds(1);
    EXPECT_NEAR(shot->transform().position().y, -6, 1e-3f);
}

TEST_F(MotionTest, MoveToAcceleratesToItsCapLandsAndStops) {
    GameObject* m = Make("mover");
    auto& move = m->AddComponent<BhvMoveTo>();
    move.setSpeed(0, 2, 4);
    move.MoveTo({3, 0, 4});  // 5 away
    Seconds(0.5f);           // speed reaches the cap of 2 at 0.5 s
    EXPECT_NEAR(move.speed, 2, 1e-4f);
    EXPECT_TRUE(move.isRunning());
    // Speeding up covers about 0.5 of the 5 units, and the other 4.5 take 2.25 s at the cap of 2.
    // The mover lands about 2.75 s after the start, well inside the 3.5 s run.
    Seconds(3);
    ExpectNear(m->transform().position(), {3, 0, 4});
    EXPECT_FALSE(move.isRunning());
    // The mover faces the way it travelled: (3, 0, 4) / 5.
    ExpectNear(m->transform().rotation() * Vector3::forward(), {0.6f, 0, 0.8f});
    // Following an object keeps the target up to date.
    GameObject* target = Make("target", {0, 0, 10});
    move.MoveToObject(target);
    Seconds(1);
    target->transform().SetPosition({10, 0, 4});
    // The target jumps while the mover is under way. At most 9 units are left by then, and ten
    // seconds at the cap are ample for that.
    Seconds(10);
    ExpectNear(m->transform().position(), {10, 0, 4});
    // Stop halts at once.
    move.MoveTo({0, 0, 0});
    Seconds(0.5f);
    move.Stop();
    const Vector3 at = m->transform().position();
    Seconds(1);
    // Compared exactly, because a stopped mover must not drift at all.
    EXPECT_EQ(m->transform().position(), at);
}

TEST_F(MotionTest, PinAndFollowKeepUpWithTheirTargets) {
    GameObject* target = Make("target", {1, 2, 3});
    GameObject* pinned = Make("pinned");
    auto& pin = pinned->AddComponent<BhvPin>();
    pin.Pin(&target->transform());
    GameObject* eye = Make("eye");
    auto& follow = eye->AddComponent<BhvCameraFollow>();
    follow.followAtStart = false;
    follow.defaultRotation = {20, 0, 0};
    // Starts following by hand, as followAtStart is off. The offset is in the target's own axes: 1
    // up and 2 behind.
    follow.Follow(&target->transform(), {0, 1, -2});
    target->transform().SetEulerAngles({0, 90, 0});  // heading +x: the offset turns with it
    Seconds(5);
    ExpectNear(pinned->transform().position(), {1, 2, 3});
    // With the target heading along +x, 2 behind means x - 2, so (1, 2, 3) becomes (-1, 3, 3).
    ExpectNear(eye->transform().position(), {-1, 3, 3}, 1e-2f);
    EXPECT_NEAR(eye->transform().eulerAngles().x, 20, 0.1f);
    EXPECT_NEAR(eye->transform().eulerAngles().y, 90, 0.1f);
    pin.UnPin();
    target->transform().SetPosition({5, 5, 5});
    Seconds(0.5f);
    // Released before the target moved, so it stays at the last pinned place.
    ExpectNear(pinned->transform().position(), {1, 2, 3});
    follow.UnFollow();
    EXPECT_FALSE(follow.isFollow);
    EXPECT_EQ(follow.pinOffset, Vector3::zero());
}

TEST_F(MotionTest, FollowAtStartFollowsWithoutAnOffsetAndSpeedUpEnds) {
    GameObject* target = Make("target", {4, 0, 0});
    GameObject* eye = Make("eye");
    auto& follow = eye->AddComponent<BhvCameraFollow>();
    follow.followTarget = &target->transform();
    // Start-up drops this offset, as the check for zero below shows; an offset counts only when it
    // is passed to Follow.
    follow.pinOffset = {0, 5, 0};
    // Raises the factor to 5 at once, even before the first frame. It must be back at 1 once the
    // half second is over, here checked at 0.75 s.
    follow.SetRotateSpeedUp(0.5f);
    EXPECT_FLOAT_EQ(follow.followLerpSpeedPlus, 5);
    Seconds(0.25f);
    EXPECT_TRUE(follow.isFollow);
    EXPECT_EQ(follow.pinOffset, Vector3::zero());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(follow.followLerpSpeedPlus, 1);
    // The time says how long looking lasts, not how long it waits: the flag is on at once and off
    // after 0.25 s.
    follow.SetLookAtDelay(0.25f);
    EXPECT_TRUE(follow.isLookAt);
    Seconds(0.5f);
    EXPECT_FALSE(follow.isLookAt);
}

TEST_F(MotionTest, ShakesLastTheirTimeAndEndExactlyAtTheOrigin) {
    struct Case {
        float time;
        float expectSeconds;
    };
    // A time of zero or less falls back to half a second.
    const Case cases[] = {{2, 2}, {0, 0.5f}, {-1, 0.5f}};
    for (const Case& c : cases) {
        GameObject* go = Make("shaker", {1, 2, 3});
        auto& shake = go->AddComponent<BhvShake>();
        driver.RunFrames(1);
        shake.Shake(c.time, 1);
        bool moved = false;
        int frames = 0;
        // The cap of 1000 frames, over 15 s, keeps a shake that never ends from hanging the test.
        while (shake.isShaking && frames < 1000) {
            driver.RunFrames(1);
            ++frames;
            moved = moved || !(go->transform().position() == Vector3{1, 2, 3});
            if (shake.isShaking) {
                const Vector3 d = go->transform().position() - Vector3{1, 2, 3};
                ASSERT_LE(std::fabs(d.x), 0.05f + 1e-6f);
            }
        }
        // Without this, a shake that only waits out its time would pass, since the object ends
        // where it began.
        EXPECT_TRUE(moved);
        EXPECT_NEAR(frames / 64.0f, c.expectSeconds, 1.5f / 64) << "Shake(" << c.time << ", 1)";
        EXPECT_EQ(go->transform().position(), (Vector3{1, 2, 3}));
        engine::DestroyImmediate(go);
    }
}

TEST_F(MotionTest, ADecayingShakeEndsWhenItsIntensityFadesAndMovingModeStaysPut) {
    GameObject* go = Make("shaker");
    auto& shake = go->AddComponent<BhvShake>();
    shake.decayMode = true;
    shake.damping = 1;  // shrinks by dt x 60 of itself: gone below 0.01 in well under a second
    // Asks for 10 s, so being finished after one second can only come from the fading intensity.
    shake.Shake(10, 1);
    Seconds(1);
    EXPECT_FALSE(shake.isShaking);
    EXPECT_EQ(go->transform().position(), Vector3::zero());
    shake.decayMode = false;
    shake.moveingMode = true;
    shake.Shake(0.5f, 4);
    Seconds(1);
    EXPECT_FALSE(shake.isShaking);
    // Offsets accumulate and the object stays where the last one left it.
    EXPECT_NE(go->transform().position(), Vector3::zero());
}

TEST_F(MotionTest, AngleClampHoldsTheChosenAxesInTheirRanges) {
    GameObject* go = Make("arm");
    auto& clamp = go->AddComponent<BhvAngleClamp>();
    // Both entries take effect although their first fields differ: the X entry, with false, still
    // cuts 20 to 10. The y axis has no entry and passes through, as 40 does below.
    clamp.clampData = {{true, BhvAngleClamp::ClampAxis::Z, -30, 30}, {false, BhvAngleClamp::ClampAxis::X, 0, 10}};
    struct Case {
        Vector3 set, expect;
    };
    // Angles are taken as signed before they are clamped: 330 is -30 and just fits, 345 is -15,
    // and 350 is -10, which the X range lifts to 0. 200 is -160, so it goes to -30 and not to 30.
    const Case cases[] = {
        {{5, 0, 20}, {5, 0, 20}},       {{5, 0, 50}, {5, 0, 30}},   {{20, 0, 330}, {10, 0, -30}},
        {{350, 40, 345}, {0, 40, -15}}, {{0, 0, 200}, {0, 0, -30}},
    };
    for (const Case& c : cases) {
        go->transform().SetLocalEulerAngles(c.set);
        driver.RunFrames(1);
        ExpectNear(go->transform().localEulerAngles(), c.expect);
    }
}

TEST_F(MotionTest, LifeTimeEndsTheObjectAfterItsTime) {
    for (auto mode : {BhvLifeTime::DestoryMode::Destory, BhvLifeTime::DestoryMode::Hide}) {
        GameObject* go = Make("short-lived");
        auto& life = go->AddComponent<BhvLifeTime>();
        life.lifeTimeMax = 1;
        life.destoryMode = mode;
        int ended = 0;
        life.onLifeTimeEnd.Connect([&ended] { ++ended; });
        // Tells whether the object still exists, which the raw pointer cannot do once the object
        // is destroyed.
        const engine::Handle<GameObject> handle(go);
        // 61 frames are about 0.953 s, just short of the one-second life. The 6 that follow bring
        // it to about 1.047 s, just past it.
        Seconds(0.95f);
        ASSERT_TRUE(handle);
        EXPECT_TRUE(go->activeSelf());
        Seconds(0.1f);
        EXPECT_EQ(ended, 1);
        if (mode == BhvLifeTime::DestoryMode::Destory) {
            EXPECT_FALSE(handle);
            // The object is gone here, so the checks below must not touch it.
            continue;
        }
        // Hidden, with a fresh life for the next time it is shown.
        EXPECT_FALSE(go->activeSelf());
        EXPECT_FLOAT_EQ(life.lifeTime, 1);
        // Showing it again starts a second full life, which ends in the same way and signals a
        // second time.
        go->SetActive(true);
        Seconds(0.95f);
        EXPECT_TRUE(go->activeSelf());
        Seconds(0.1f);
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(ended, 2);
    }
}

}  // namespace
}  // namespace NxaUtils
