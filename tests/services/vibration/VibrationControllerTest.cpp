#include "services/vibration/VibrationController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "app/RunReset.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessPlatform.h"
#include "services/vibration/DesktopHaptics.h"
#include "services/vibration/Haptics.h"
#include "support/CaseName.h"
#include "support/SharedStoreSandbox.h"

using namespace NxaNative::Vibrations;

namespace {

class VibrationControllerTest : public testing::Test {
protected:
    void SetUp() override {
        app::RunReset();
        auto headless = std::make_unique<engine::HeadlessPlatform>();
        platform = headless.get();
        previousPlatform = engine::Platform::Install(std::move(headless));
        auto desktop = std::make_unique<DesktopHaptics>();
        haptics = desktop.get();
        Haptics::Install(std::move(desktop));
    }
    void TearDown() override {
        app::RunReset();
        Haptics::Install(nullptr);
        engine::Platform::Install(std::move(previousPlatform));
    }

    // A controller on a scene object of its own, as a scene would hold it.
    static VibrationController& MakeController() {
        return engine::GameObject::Create("vibration")->AddComponent<VibrationController>();
    }

    TempSettings settings;
    engine::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<engine::Platform> previousPlatform;
    DesktopHaptics* haptics = nullptr;
};

struct FirstStartCase {
    const char* model;
    int stored;
};

void PrintTo(const FirstStartCase& c, std::ostream* os) { *os << c.model; }

class VibrationFirstStart : public VibrationControllerTest, public testing::WithParamInterface<FirstStartCase> {};

TEST_P(VibrationFirstStart, StoresTheSwitchFromTheDeviceModel) {
    platform->SetDeviceModel(GetParam().model);
    VibrationController& controller = MakeController();
    // The default of -1 tells a switch that was never written from a stored 0.
    EXPECT_EQ(settings.Store().GetInt("_ctrl_vibrate", -1), GetParam().stored);
    EXPECT_EQ(controller.CanVibrate(), GetParam().stored == 1);
}

INSTANTIATE_TEST_SUITE_P(Table, VibrationFirstStart,
                         testing::Values(FirstStartCase{"iPhone8,1", 0}, FirstStartCase{"iPhone10,3", 1},
                                         FirstStartCase{"iPad7,5", 0}, FirstStartCase{"Redmi Note 12", 1}),
                         testsupport::ReadableName());

TEST_F(VibrationControllerTest, StoredSwitchWinsOverTheModel) {
    platform->SetDeviceModel("iPhone8,1");
    // The opposite of what this model would give by itself, so the result shows which source was
    // used.
    settings.Store().SetInt("_ctrl_vibrate", 1);
    VibrationController& controller = MakeController();
    EXPECT_TRUE(controller.CanVibrate());
    EXPECT_EQ(settings.Store().GetInt("_ctrl_vibrate", -1), 1);
}

TEST_F(VibrationControllerTest, OnlyOneMeansOn) {
    // A value other than 0 and 1 counts as off, not as "non-zero is on".
    settings.Store().SetInt("_ctrl_vibrate", 2);
    VibrationController& controller = MakeController();
    EXPECT_FALSE(controller.CanVibrate());
}

TEST_F(VibrationControllerTest, PlaysEffectsWhileSwitchedOn) {
    VibrationController& controller = MakeController();
    controller.Impact();
    controller.Haptic(HapticTypes::Success);
    controller.Haptic(HapticTypes::HeavyImpact);
    EXPECT_EQ(haptics->Played(),
              (std::vector<HapticTypes>{HapticTypes::LightImpact, HapticTypes::Success, HapticTypes::HeavyImpact}));
}

TEST_F(VibrationControllerTest, SwitchedOffPlaysNothingAndIsRemembered) {
    VibrationController& controller = MakeController();
    controller.SetVibrate(false);
    controller.Impact();
    controller.Haptic(HapticTypes::Warning);
    controller.DelayImpact(0);
    controller.ImpactSustain(0.1f, 0.35f, 0);
    engine::FixedStepDriver().RunFor(1);
    EXPECT_TRUE(haptics->Played().empty());
    EXPECT_EQ(settings.Store().GetInt("_ctrl_vibrate", -1), 0);

    // The next run.
    app::RunReset();
    settings.Reopen();
    VibrationController& next = MakeController();
    EXPECT_FALSE(next.CanVibrate());
    next.SetVibrate(true);
    next.Impact();
    EXPECT_EQ(haptics->Played().size(), 1u);
    EXPECT_EQ(settings.Store().GetInt("_ctrl_vibrate", -1), 1);
}

TEST_F(VibrationControllerTest, HoldsTheHapticsWhileAlive) {
    VibrationController& controller = MakeController();
    EXPECT_TRUE(haptics->IsInitialized());
    // Destroyed at once, so the release can be checked without running a frame.
    engine::DestroyImmediate(&controller.gameObject());
    EXPECT_FALSE(haptics->IsInitialized());
}

struct SustainCase {
    float interval, duration, delay;
    int impacts;
};

// The count is duration divided by interval, rounded up: 0.35 / 0.1 gives 4, 1 / 0.3 gives 4, and
// 0.05 / 0.1 still gives 1. A zero or negative duration gives none, and the delay does not change
// the count.
TEST_F(VibrationControllerTest, SustainPlaysOneImpactPerIntervalWhileDurationLasts) {
    // 0.4 / 0.1 leaves a float residue after four steps; it is no fifth interval.
    const SustainCase table[] = {{0.1f, 0.35f, 0, 4}, {0.1f, 0.4f, 0, 4}, {0.1f, 0.05f, 0.2f, 1}, {0.25f, 1, 0.5f, 4},
                                 {0.3f, 1, 0, 4},     {0.1f, 0, 0, 0},    {0.1f, -1, 0, 0}};
    for (const SustainCase& c : table) {
        // The rows share one haptics object, so the impacts of the row before must not be counted
        // again.
        haptics->ClearPlayed();
        MakeController().ImpactSustain(c.interval, c.duration, c.delay);
        // Longer than the slowest row, which ends at 0.5 + 4 * 0.25 = 1.5 s, so no row leaks into
        // the next.
        engine::FixedStepDriver().RunFor(3);
        EXPECT_EQ(haptics->Played().size(), static_cast<size_t>(c.impacts))
            << c.interval << " " << c.duration << " " << c.delay;
    }
}

TEST_F(VibrationControllerTest, SustainTimesItsImpacts) {
    VibrationController& controller = MakeController();
    controller.ImpactSustain(0.1f, 0.35f, 0.5f);
    engine::FixedStepDriver frames;
    // Wait out the delay, then one impact at the end of each interval.
    const std::pair<float, size_t> timeline[] = {{0.55f, 0}, {0.1f, 1}, {0.1f, 2}, {0.1f, 3}, {0.1f, 4}, {1, 4}};
    // The steps add up: the first impact is due at 0.5 + 0.1 = 0.6 s, between the checks at 0.55
    // and 0.65, and the fourth at 0.9, before the check at 0.95. Staying 0.05 s away from each due
    // time keeps frame rounding out of the result.
    for (const auto& [seconds, impacts] : timeline) {
        frames.RunFor(seconds);
        EXPECT_EQ(haptics->Played().size(), impacts);
    }
    for (HapticTypes played : haptics->Played()) EXPECT_EQ(played, HapticTypes::LightImpact);
}

TEST_F(VibrationControllerTest, SustainWithoutAStepIsRefused) {
    engine::LogCapture log;
    // An interval of zero or less would never use up the duration, so each of the two calls is
    // refused with one warning.
    MakeController().ImpactSustain(0, 1, 0);
    MakeController().ImpactSustain(-0.1f, 1, 0);
    engine::FixedStepDriver().RunFrames(5);
    EXPECT_TRUE(haptics->Played().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(VibrationControllerTest, DelayedImpactWaitsAndDiesWithItsObject) {
    VibrationController& controller = MakeController();
    controller.DelayImpact(0.5f);
    engine::FixedStepDriver frames;
    frames.RunFor(0.45f);
    EXPECT_TRUE(haptics->Played().empty());
    frames.RunFor(0.1f);
    EXPECT_EQ(haptics->Played(), (std::vector<HapticTypes>{HapticTypes::LightImpact}));

    VibrationController& doomed = MakeController();
    doomed.DelayImpact(0.2f);
    doomed.ImpactSustain(0.1f, 1, 0);
    // Both effects are still pending here; the count must stay at the one impact of the first
    // controller.
    engine::Destroy(&doomed.gameObject());
    frames.RunFor(2);
    EXPECT_EQ(haptics->Played().size(), 1u);
}

TEST_F(VibrationControllerTest, InstanceSurvivesSceneSwitchesAndComesBack) {
    VibrationController& first = VibrationController::Instance();
    EXPECT_EQ(&first, &VibrationController::Instance());
    EXPECT_EQ(first.gameObject().name(), "[VibrationController]");
    const engine::Handle<engine::GameObject> sceneObject = engine::GameObject::Create("scene-object");
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    engine::FixedStepDriver().RunFrames(2);
    // Proves that the scene switch really took place; without it, the unchanged instance below
    // would show nothing.
    EXPECT_FALSE(sceneObject.alive());
    EXPECT_EQ(&first, &VibrationController::Instance());

    engine::DestroyImmediate(&first.gameObject());
    VibrationController& second = VibrationController::Instance();
    // A new object may be given the old address, so the name is checked and not that the pointers
    // differ.
    EXPECT_EQ(second.gameObject().name(), "[VibrationController]");
    EXPECT_NE(engine::GameObject::Find("[VibrationController]"), nullptr);
}

TEST_F(VibrationControllerTest, AMotorFeelsEachKindOnlyWhileTheControllerHoldsIt) {
    std::vector<std::pair<float, std::uint32_t>> motor;
    haptics->SetRumbleMotor([&](float strength, std::uint32_t ms) {
        motor.emplace_back(strength, ms);
        return true;
    });
    haptics->Play(HapticTypes::HeavyImpact);
    EXPECT_TRUE(motor.empty()) << "no controller has started the haptics yet";

    VibrationController& controller = MakeController();
    controller.Impact();
    controller.Haptic(HapticTypes::Failure);
    controller.SetVibrate(false);
    controller.Haptic(HapticTypes::Success);
    // Only the light impact and the failure reach the motor: the heavy impact came before a
    // controller existed, and the success came after the switch was turned off.
    ASSERT_EQ(motor.size(), 2u);
    const auto light = DesktopHaptics::RumbleOf(HapticTypes::LightImpact);
    const auto failure = DesktopHaptics::RumbleOf(HapticTypes::Failure);
    EXPECT_EQ(motor[0], std::make_pair(light.strength, light.milliseconds));
    EXPECT_EQ(motor[1], std::make_pair(failure.strength, failure.milliseconds));
    // The heavy impact from before the controller is recorded too, which makes three; the success
    // while switched off never reached the haptics.
    EXPECT_EQ(haptics->Played().size(), 3u) << "recorded whether or not a motor ran";

    // Every kind is something a motor can feel, stronger and longer from light to heavy.
    for (int k = 0; k <= static_cast<int>(HapticTypes::HeavyImpact); ++k) {
        const auto r = DesktopHaptics::RumbleOf(static_cast<HapticTypes>(k));
        EXPECT_GT(r.strength, 0.0f);
        EXPECT_LE(r.strength, 1.0f);
        EXPECT_GT(r.milliseconds, 0u);
    }
    const auto medium = DesktopHaptics::RumbleOf(HapticTypes::MediumImpact);
    const auto heavy = DesktopHaptics::RumbleOf(HapticTypes::HeavyImpact);
    EXPECT_LT(light.strength, medium.strength);
    EXPECT_LT(medium.strength, heavy.strength);
    EXPECT_LT(light.milliseconds, heavy.milliseconds);
}

}  // namespace
