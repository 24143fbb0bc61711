#include "services/vibration/InputPhoneVibrate.h"

#include <gtest/gtest.h>

#include "app/RunReset.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "services/vibration/PhoneMotion.h"

using NxaNative::Vibrations::InputPhoneVibrate;

namespace {

class InputPhoneVibrateTest : public testing::Test {
public:
    void OnShake() { ++shakes; }

protected:
    void SetUp() override {
        app::RunReset();
        PhoneMotion::Reset();
        detector = &engine::GameObject::Create("shake")->AddComponent<InputPhoneVibrate>();
        detector->OnPhoneVibrate.AddListener(this, &InputPhoneVibrateTest::OnShake);
    }
    void TearDown() override {
        app::RunReset();
        PhoneMotion::Reset();
    }

    // One frame in which the phone reports this sideways acceleration.
    void Frame(float x) {
        PhoneMotion::TiltX(x);
        engine::FixedStepDriver().RunFrames(1);
    }

    // The frame loop hands the input over before the updates, as the application wires it.
    engine::ScopedHook input{engine::FramePhase::Input, &PhoneMotion::BeginFrame};
    InputPhoneVibrate* detector = nullptr;
    int shakes = 0;
};

struct Step {
    float x;
    int shakes;
};

TEST_F(InputPhoneVibrateTest, OnlyASideJerkTowardsPositiveXAboveTheThresholdCounts) {
    const Step steps[] = {
        {0.0f, 0},   // the start: no change
        {0.9f, 0},   // a change of 0.9
        {1.9f, 0},   // 1.0 is not above the threshold
        {-0.5f, 0},  // back the other way, by 2.4
        {1.2f, 1},   // 1.7 towards positive x
        {1.2f, 1},   // held there
        {-1.0f, 1}, {0.5f, 2},
    };
    for (const Step& s : steps) {
        Frame(s.x);
        EXPECT_EQ(shakes, s.shakes) << "x " << s.x;
    }
}

TEST_F(InputPhoneVibrateTest, ThresholdIsASettingOfTheComponent) {
    detector->distance = 0.25f;
    Frame(0.2f);
    EXPECT_EQ(shakes, 0);
    Frame(0.5f);
    EXPECT_EQ(shakes, 1);
    EXPECT_FLOAT_EQ(detector->CurrentDistance(), 0.3f);
}

}  // namespace
