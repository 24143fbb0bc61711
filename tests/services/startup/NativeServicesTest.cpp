#include "services/startup/NativeServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/RunReset.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/WallClock.h"
#include "foundation/singleton/Singleton.h"
#include "services/ads/BaseRPAdManager.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "services/analytics/BaseAnalytics.h"
#include "services/compliance/AntiAddictionUIKit.h"
#include "services/compliance/PlayTimeCheck.h"
#include "services/compliance/TapSDKManager.h"
#include "support/SharedStoreSandbox.h"

using namespace NxaNative;
using Compliance::AntiAddictionUIKit;
using Compliance::TapSDKManager;
using engine::WallClock;

namespace {

constexpr std::int64_t kStart = 1'700'000'000'000;

// A fresh process: no service made yet, nothing pending on the main loop.
class NativeServicesTest : public testing::Test {
protected:
    void SetUp() override { FreshRun(); }
    void TearDown() override { FreshRun(); }

    static void FreshRun() {
        app::RunReset();
        AntiAddictionUIKit::Reset();
        TapSDKManager::Destroy();
        NxaUtils::Singleton<Ads::BaseRPAdManager>::Destroy();
    }

    // The home screen's start button, answered by the kit.
    std::optional<bool> StartAndWait() {
        // Stays empty if nothing answers within the second of frames below, so comparing with an
        // optional true tells silence apart from a refusal.
        std::optional<bool> answer;
        TapSDKManager::Instance().Startup([&](bool ok, const Compliance::MsgExtraParams&) { answer = ok; });
        engine::FixedStepDriver().RunFor(1);
        return answer;
    }

    // Built before SetUp and destroyed after TearDown, so both resets run while the store still
    // points at the temporary folder.
    TempSettings settings;
};

TEST_F(NativeServicesTest, LoaderStartsTheKitWithTheConfiguredIdWithoutLoggingIt) {
    const std::string id = "Zk3q9T2vLm8Xw4Rb7N";
    settings.Store().SetString(TapSDKManager::kClientIDKey, id);
    engine::LogCapture log;
    // Set before the loader's start, since play time is counted from that moment.
    WallClock::Set(kStart);
    NativeServices::StartForLoader();

    EXPECT_EQ(StartAndWait(), std::optional<bool>(true));
    EXPECT_TRUE(TapSDKManager::Instance().HasLogin());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.text.find(id), std::string::npos) << entry.text;

    // The reward service counts play time from the loader's start.
    WallClock::Set(kStart + 31 * 60'000LL);
    // 31 minutes are enough for the first notice, which names hour 1.
    const auto notice = Compliance::PlayTimeCheck::Check();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->hours, 1);
}

TEST_F(NativeServicesTest, MalformedIdIsWarnedAboutWithoutItsTextAndTheGameGoesOn) {
    const std::string id = "Zk3q9T2vLm8Xw4Rb7N-extra";
    settings.Store().SetString(TapSDKManager::kClientIDKey, id);
    engine::LogCapture log;
    NativeServices::StartForLoader();
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(StartAndWait(), std::optional<bool>(true));
    for (const auto& entry : log.entries()) {
        // Looks for the front part of the id only, so a line that quotes it without the "-extra"
        // tail fails too.
        EXPECT_EQ(entry.text.find("Zk3q9T2vLm8Xw4Rb7N"), std::string::npos) << entry.text;
    }
}

TEST_F(NativeServicesTest, MissingIdIsOneInformationLineNamingTheSetting) {
    engine::LogCapture log;
    NativeServices::StartForLoader();
    EXPECT_EQ(StartAndWait(), std::optional<bool>(true));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    int mentions = 0;
    for (const auto& entry : log.entries()) {
        if (entry.text.find("client id") == std::string::npos) continue;
        ++mentions;
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.text;
        EXPECT_NE(entry.text.find(TapSDKManager::kClientIDKey), std::string::npos) << entry.text;
    }
    EXPECT_EQ(mentions, 1);
}

TEST_F(NativeServicesTest, ApplicationStartBringsBackTheOnceOnlyKeys) {
    settings.Store().SetString("BaseAnalytics", R"({"events":["zaixianhb"]})");
    NativeServices::OnApplicationStart();
    EXPECT_TRUE(Analytics::BaseAnalytics::Cache().Contains("zaixianhb"));

    Analytics::AnalyticsWrapper::Instance().ReportOnce("zaixianhb");
    Analytics::AnalyticsWrapper::Instance().ReportOnce("liandianhb");
    // The first key was already loaded and is not added twice; the second is appended behind it
    // and stored.
    EXPECT_EQ(settings.Store().GetString("BaseAnalytics"), R"({"events":["zaixianhb","liandianhb"]})");
}

struct NoticeCase {
    int minutes;
    std::optional<int> hours;
};

TEST(PlayTimeCheck, NoticeOncePerFurtherHourWithItsText) {
    WallClock::Set(kStart);
    Ads::BaseRPAdManager service;
    service.Init(false);
    // The rows share one service and build on each other: 31 minutes announces hour 1, so 60 stays
    // silent, and 91 announces hour 2, so 95 stays silent.
    const NoticeCase table[] = {{29, std::nullopt}, {31, 1}, {60, std::nullopt}, {91, 2}, {95, std::nullopt}};
    for (const NoticeCase& c : table) {
        WallClock::Set(kStart + c.minutes * 60'000LL);
        const auto notice = Compliance::PlayTimeCheck::Check(service);
        ASSERT_EQ(notice.has_value(), c.hours.has_value()) << c.minutes << " min";
        if (!notice) continue;
        EXPECT_EQ(notice->hours, *c.hours);
        EXPECT_EQ(notice->title, "防沉迷提示");
        EXPECT_EQ(notice->text,
                  "您已连续在线超过" + std::to_string(*c.hours) + "个小时\n请合理安排游戏时间，享受健康生活。");
    }
    // The clock is shared by the whole process, so later tests need the real one back.
    WallClock::UseSystemClock();
}

}  // namespace
