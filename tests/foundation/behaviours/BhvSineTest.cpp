/*
 * Checks a wave-driven motion in two layers: first the wave shapes as plain functions of phase,
 * then the component that applies them over time to a value, position, scale or angle. Component
 * tests build their object through Make, set it up before the first frame, advance time with the
 * fixed-step driver and read the result back. Where a test sets no period or magnitude, its
 * expected numbers rest on the component's defaults of 4 seconds and 1. The engine state is
 * global, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "foundation/behaviours/BhvSine.h"

using NxaUtils::BhvSine;
using NxaUtils::SineBase;
using Wave = SineBase::Wave;

namespace {

// Moves its object up at a steady speed, like another motion on the same object.
class Riser : public engine::Component {
public:
    float speed = 2.0f;

protected:
    void Update() override {
        // Reads the current position and adds to it, so whatever the wave has put there is carried
        // along, not overwritten.
        auto p = transform().localPosition();
        p.y += speed * engine::Time::deltaTime();
        transform().SetLocalPosition(p);
    }
};

class BhvSineTest : public testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    BhvSine& Make(BhvSine::Movement movement, Wave wave = Wave::sine) {
        object = engine::GameObject::Create("pulse");
        BhvSine& sine = object->AddComponent<BhvSine>();
        sine.movement = movement;
        sine.wave = wave;
        return sine;
    }

    // 1/64 s frames land on the quarter periods exactly.
    engine::FixedStepDriver driver{1.0f / 64.0f};
    // Null until Make runs, so a test must call Make before using it.
    engine::GameObject* object = nullptr;
};

TEST(SineWaveTest, ShapesAtTheQuarterPoints) {
    const float q = SineBase::_pi_2;
    struct Case {
        Wave wave;
        float at[4];  // at 0, π/2, π, 3π/2
    };
    const Case cases[] = {
        {Wave::sine, {0, 1, 0, -1}},
        {Wave::triangle, {0, 1, 0, -1}},
        {Wave::sawtooth, {-1, -0.5f, 0, 0.5f}},
        {Wave::reverseSawtooth, {1, 0.5f, 0, -0.5f}},
        {Wave::square, {-1, -1, 1, 1}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(SineBase::WaveAt(c.wave, k * q), c.at[k], 1e-5) << static_cast<int>(c.wave) << " at " << k;
            // Whole turns away give the same value.
            EXPECT_NEAR(SineBase::WaveAt(c.wave, k * q + 2 * SineBase::_2pi), c.at[k], 1e-4);
        }
    }
    // Sine and triangle agree at all four quarter points. Halfway up they differ: the triangle
    // gives 0.5, a sine about 0.71.
    EXPECT_NEAR(SineBase::WaveAt(Wave::triangle, q / 2), 0.5f, 1e-5);
}

TEST_F(BhvSineTest, SineOfPeriodFourOverOneCycle) {
    BhvSine& sine = Make(BhvSine::Movement::value);
    const float expected[] = {1, 0, -1, 0};
    for (float e : expected) {
        driver.RunFor(1.0f);
        EXPECT_NEAR(sine.GetValue(), e, 1e-3);
    }
}

TEST_F(BhvSineTest, SquareIsLowForTheFirstHalf) {
    BhvSine& sine = Make(BhvSine::Movement::value, Wave::square);
    // Half of the 4 s period is 128 frames. These 120 stay inside the low half, and the 10 after
    // them end at frame 130, in the high half.
    for (int frame = 0; frame < 120; ++frame) {
        driver.RunFrames(1);
        ASSERT_EQ(sine.GetValue(), -1.0f) << frame;
    }
    driver.RunFrames(10);
    EXPECT_EQ(sine.GetValue(), 1.0f);
}

TEST_F(BhvSineTest, VerticalWaveRidesOnOtherMotion) {
    BhvSine& sine = Make(BhvSine::Movement::vertical);
    object->transform().SetLocalPosition({0, 10, 0});
    object->AddComponent<Riser>();
    driver.RunFor(1.0f);  // risen by 2, wave at its top
    EXPECT_NEAR(object->transform().localPosition().y, 13.0f, 0.05f);
    driver.RunFor(2.0f);  // risen by 6, wave at its bottom
    EXPECT_NEAR(object->transform().localPosition().y, 15.0f, 0.05f);
    // The base value follows the other motion: 10 + 6 = 16, with the wave's -1 left out.
    EXPECT_NEAR(sine.initialValue, 16.0f, 0.05f);
}

TEST_F(BhvSineTest, ScalePulsesAroundTheStartingScale) {
    BhvSine& sine = Make(BhvSine::Movement::scale);
    sine.SetMagnitude(0.1f);
    sine.period = 1.0f;
    object->transform().SetLocalScale({1, 1, 1});
    // A quarter of the 1 s period, so the wave is at +0.1; half a period later it is at -0.1.
    driver.RunFor(0.25f);
    const auto top = object->transform().localScale();
    EXPECT_NEAR(top.x, 1.1f, 1e-3);
    EXPECT_NEAR(top.z, 1.1f, 1e-3);
    driver.RunFor(0.5f);
    EXPECT_NEAR(object->transform().localScale().y, 0.9f, 1e-3);
}

TEST_F(BhvSineTest, PhaseCanBeSetInPeriods) {
    BhvSine& sine = Make(BhvSine::Movement::horizontal);
    sine.SetMagnitude(3.0f);
    driver.RunFrames(1);
    sine.setPase(1.25f);
    // 1.25 periods is one whole turn plus a quarter, the top of the sine. No frame runs in
    // between, so the call itself must move the object.
    EXPECT_NEAR(sine.GetValue(), 3.0f, 1e-4);
    EXPECT_NEAR(object->transform().localPosition().x, 3.0f, 1e-4);
}

TEST_F(BhvSineTest, PitchStaysWithinAQuarterTurn) {
    BhvSine& sine = Make(BhvSine::Movement::eulerX);
    object->transform().SetLocalEulerAngles({80, 0, 0});
    sine.SetMagnitude(20.0f);
    driver.RunFor(1.0f);  // 80 + 20 = 100 → −80
    EXPECT_NEAR(object->transform().localEulerAngles().x, -80.0f, 0.05f);
}

TEST_F(BhvSineTest, SettingTheMovementReadsTheNewChannel) {
    BhvSine& sine = Make(BhvSine::Movement::vertical);
    object->transform().SetLocalPosition({5, 1, 0});
    driver.RunFrames(1);
    sine.SetMovement(BhvSine::Movement::horizontal);
    // The vertical wave never touched x, so the value read is exactly 5.
    EXPECT_EQ(sine.initialValue, 5.0f);
}

}  // namespace
