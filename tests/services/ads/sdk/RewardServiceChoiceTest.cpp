/*
 * Checks how the reward service is chosen: an explicit choice comes first, then the stored
 * setting, then the local service. Each choice is confirmed through what the ad and analytics
 * wrappers serve afterwards. The steps of the test build on each other, as the stored setting
 * stays in place between calls.
 */
#include "services/startup/RewardServiceChoice.h"

#include <gtest/gtest.h>

#include "services/ads/BaseRPAdManager.h"
#include "services/ads/RPAdManagerWrapper.h"
#include "services/ads/ZORGetHBManager.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "services/analytics/BaseAnalytics.h"
#include "services/analytics/ZorAnalytics.h"
#include "support/SharedStoreSandbox.h"
#include "support/TestJvm.h"

using namespace NxaNative;

namespace {

class RewardServiceChoiceTest : public testing::Test {
protected:
    void SetUp() override { PP_REQUIRE_JVM(); }
    // The choice outlives the test, so the local service is put back for those that follow.
    void TearDown() override { RewardServiceChoice::Set(RewardServiceKind::Local); }

    // Both wrappers have to agree; a switch that reached just one of them counts as neither kind.
    static bool ServedBySdk() {
        return dynamic_cast<Ads::ZORGetHBManager*>(&Ads::RPAdManagerWrapper::Instance()) != nullptr &&
               dynamic_cast<Analytics::ZorAnalytics*>(&Analytics::AnalyticsWrapper::Instance()) != nullptr;
    }
    static bool ServedLocally() {
        return dynamic_cast<Ads::BaseRPAdManager*>(&Ads::RPAdManagerWrapper::Instance()) != nullptr &&
               dynamic_cast<Analytics::BaseAnalytics*>(&Analytics::AnalyticsWrapper::Instance()) != nullptr;
    }

    TempSettings settings;
};

TEST_F(RewardServiceChoiceTest, TheCommandLineWinsOverTheSettingAndLocalIsTheDefault) {
    EXPECT_EQ(RewardServiceChoice::Choose(std::nullopt), RewardServiceKind::Local);
    EXPECT_TRUE(ServedLocally());
    settings.Store().SetString(RewardServiceChoice::kSettingKey, "sdk");
    EXPECT_EQ(RewardServiceChoice::Choose(std::nullopt), RewardServiceKind::Sdk);
    EXPECT_TRUE(ServedBySdk());
    // The setting still says sdk here, so Local can come only from the argument.
    EXPECT_EQ(RewardServiceChoice::Choose(RewardServiceKind::Local), RewardServiceKind::Local);
    EXPECT_TRUE(ServedLocally());
    // A stored name that is not recognised falls back to Local.
    settings.Store().SetString(RewardServiceChoice::kSettingKey, "cloud");
    EXPECT_EQ(RewardServiceChoice::Choose(std::nullopt), RewardServiceKind::Local);
    EXPECT_EQ(RewardServiceChoice::Choose(RewardServiceChoice::Parse("sdk")), RewardServiceKind::Sdk);
}

}  // namespace
