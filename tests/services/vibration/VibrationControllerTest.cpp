#include "services/vibration/VibrationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/platform/HeadlessPlatform.h"
#include "services/TempSettings.h"
#include "services/vibration/DesktopHaptics.h"
#include "services/vibration/Haptics.h"

using namespace NxaNative::Vibrations;

namespace {

class VibrationControllerTest : public testing::Test {
protected:
    void SetUp() override {
        auto headless = std::make_unique<engine::HeadlessPlatform>();
        platform = headless.get();
        previousPlatform = engine::Platform::Install(std::move(headless));
        auto desktop = std::make_unique<DesktopHaptics>();
        haptics = desktop.get();
        Haptics::Install(std::move(desktop));
    }
    void TearDown() override {
        Haptics::Install(nullptr);
        engine::Platform::Install(std::move(previousPlatform));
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
    VibrationController controller;
    EXPECT_EQ(settings.Store().GetInt("_ctrl_vibrate", -1), GetParam().stored);
    EXPECT_EQ(controller.CanVibrate(), GetParam().stored == 1);
}

INSTANTIATE_TEST_SUITE_P(Table, VibrationFirstStart,
                         testing::Values(FirstStartCase{"iPhone8,1", 0}, FirstStartCase{"iPhone10,3", 1},
                                         FirstStartCase{"iPad7,5", 0}, FirstStartCase{"Redmi Note 12", 1}));

TEST_F(VibrationControllerTest, StoredSwitchWinsOverTheModel) {
    platform->SetDeviceModel("iPhone8,1");
    settings.Store().SetInt("_ctrl_vibrate", 1);
    VibrationController controller;
    EXPECT_TRUE(controller.CanVibrate());
    EXPECT_EQ(settings.Store().GetInt("_ctrl_vibrate", -1), 1);
}

TEST_F(VibrationControllerTest, OnlyOneMeansOn) {
    settings.Store().SetInt("_ctrl_vibrate", 2);
    VibrationController controller;
    EXPECT_FALSE(controller.CanVibrate());
}

TEST_F(VibrationControllerTest, PlaysEffectsWhileSwitchedOn) {
    VibrationController controller;
    controller.Impact();
    controller.Haptic(HapticTypes::Success);
    controller.Haptic(HapticTypes::HeavyImpact);
    EXPECT_EQ(haptics->Played(),
              (std::vector<HapticTypes>{HapticTypes::LightImpact, HapticTypes::Success, HapticTypes::HeavyImpact}));
}

TEST_F(VibrationControllerTest, SwitchedOffPlaysNothingAndIsRemembered) {
    {
        VibrationController controller;
        controller.SetVibrate(false);
        controller.Impact();
        controller.Haptic(HapticTypes::Warning);
        EXPECT_TRUE(haptics->Played().empty());
        EXPECT_EQ(settings.Store().GetInt("_ctrl_vibrate", -1), 0);
    }
    settings.Reopen();
    VibrationController next;
    EXPECT_FALSE(next.CanVibrate());
    next.SetVibrate(true);
    next.Impact();
    EXPECT_EQ(haptics->Played().size(), 1u);
    EXPECT_EQ(settings.Store().GetInt("_ctrl_vibrate", -1), 1);
}

TEST_F(VibrationControllerTest, HoldsTheHapticsWhileAlive) {
    auto controller = std::make_unique<VibrationController>();
    EXPECT_TRUE(haptics->IsInitialized());
    controller.reset();
    EXPECT_FALSE(haptics->IsInitialized());
}

}  // namespace
