#include "services/compliance/TapSDKManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/RunReset.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/LogCapture.h"
#include "services/compliance/AntiAddictionUIKit.h"
#include "support/CaseName.h"
#include "support/SharedStoreSandbox.h"

using namespace NxaNative::Compliance;

namespace {

constexpr const char* kClientID = "abcDEF123456ghiJKL";

class TapSDKManagerTest : public testing::Test {
protected:
    void SetUp() override {
        app::RunReset();
        AntiAddictionUIKit::Reset();
        manager = std::make_unique<TapSDKManager>();
        manager->Init(kClientID);
    }
    void TearDown() override {
        app::RunReset();
        AntiAddictionUIKit::Reset();
    }

    void Run(float seconds) { engine::FixedStepDriver().RunFor(seconds); }
    void WaitForKit() { Run(AntiAddictionUIKit::kAnswerDelaySeconds); }

    // The home screen's start button.
    void PressStart() {
        manager->VerifyThenStart([this] { ++gamesStarted; },
                                 [this](const std::string& t) { topMessages.push_back(t); });
    }

    TempSettings settings;
    engine::LogCapture log;
    std::unique_ptr<TapSDKManager> manager;
    int gamesStarted = 0;
    std::vector<std::string> topMessages;
};

TEST_F(TapSDKManagerTest, GuestStartupLogsInAfterAShortWait) {
    std::optional<bool> answer;
    manager->Startup([&](bool ok, const MsgExtraParams&) { answer = ok; });
    // Half the delay is too short and the second half completes it, so the answer cannot have come
    // at once.
    Run(AntiAddictionUIKit::kAnswerDelaySeconds / 2);
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(manager->HasLogin());

    Run(AntiAddictionUIKit::kAnswerDelaySeconds / 2);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    EXPECT_TRUE(manager->HasLogin());
    EXPECT_TRUE(AntiAddictionUIKit::InGame());
    EXPECT_EQ(manager->GetAgeRange(), 18);
}

TEST_F(TapSDKManagerTest, SecondStartInARunSkipsTheKit) {
    PressStart();
    EXPECT_EQ(gamesStarted, 0);
    WaitForKit();
    EXPECT_EQ(gamesStarted, 1);
    EXPECT_EQ(topMessages, (std::vector<std::string>{"认证成功"}));

    PressStart();
    EXPECT_EQ(gamesStarted, 2);
    // The manager is already logged in, so the second press starts the game without another kit
    // start-up or message.
    EXPECT_EQ(AntiAddictionUIKit::StartupCount(), 1);
    EXPECT_EQ(topMessages.size(), 1u);
}

class TapSDKRefusal : public TapSDKManagerTest, public testing::WithParamInterface<int> {};

// The code goes in through the settings store, and the message must be the kit's own description
// of it. A refusal leaves the manager logged out, so the second press asks the kit again.
TEST_P(TapSDKRefusal, FromTheSettingReachesTheHomeScreenAsItsDescription) {
    const int code = GetParam();
    settings.Store().SetInt(AntiAddictionUIKit::kStartupCodeKey, code);
    PressStart();
    WaitForKit();
    EXPECT_EQ(gamesStarted, 0);
    EXPECT_FALSE(manager->HasLogin());
    EXPECT_FALSE(AntiAddictionUIKit::InGame());
    ASSERT_EQ(topMessages.size(), 1u);
    EXPECT_EQ(topMessages[0], AntiAddictionUIKit::DescriptionOf(code));
    EXPECT_FALSE(topMessages[0].empty());

    // Refused players stay on the home screen and may try again.
    PressStart();
    WaitForKit();
    EXPECT_EQ(AntiAddictionUIKit::StartupCount(), 2);
    EXPECT_EQ(gamesStarted, 0);
}

// Here the answer brings its own text, which has to reach the callback unchanged.
TEST_P(TapSDKRefusal, FromTheTestHookCarriesItsDescription) {
    AntiAddictionUIKit::SetStartupAnswer(AntiAddictionMessage{GetParam(), {"测试说明"}});
    std::optional<bool> answer;
    std::string description;
    manager->Startup([&](bool ok, const MsgExtraParams& extras) {
        answer = ok;
        description = extras.description;
    });
    WaitForKit();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_EQ(description, "测试说明");
}

INSTANTIATE_TEST_SUITE_P(Codes, TapSDKRefusal, testing::Values(1030, 1095, 9002), testsupport::ReadableName());

TEST_F(TapSDKManagerTest, OtherCodesAreNotAnAnswer) {
    // A code that is neither a log-in nor a refusal must not use up the callback.
    AntiAddictionUIKit::SetStartupAnswer(AntiAddictionMessage{1000, {"exit"}});
    int calls = 0;
    manager->Startup([&](bool, const MsgExtraParams&) { ++calls; });
    WaitForKit();
    EXPECT_EQ(calls, 0);

    // The stored callback is still waiting for a real answer.
    AntiAddictionUIKit::SetStartupAnswer(std::nullopt);
    // Asks the kit directly, past the manager, so the one call counted can only be the callback
    // stored earlier.
    AntiAddictionUIKit::Startup(false, "GUEST", "");
    WaitForKit();
    EXPECT_EQ(calls, 1);
}

TEST_F(TapSDKManagerTest, CallbackHearsOnlyOneAnswer) {
    int calls = 0;
    manager->Startup([&](bool, const MsgExtraParams&) { ++calls; });
    // Asks the kit a second time while the first answer is pending; the callback is spent on one
    // answer and must not run again.
    AntiAddictionUIKit::Startup(false, "GUEST", "");
    WaitForKit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager->HasLogin());
}

TEST_F(TapSDKManagerTest, AnswerAfterTheManagerIsGoneIsDropped) {
    int calls = 0;
    manager->Startup([&](bool, const MsgExtraParams&) { ++calls; });
    // The kit still has an answer on its way, which must not reach the callback of a destroyed
    // manager.
    manager.reset();
    WaitForKit();
    EXPECT_EQ(calls, 0);
}

TEST_F(TapSDKManagerTest, UnknownCodeInTheSettingAnswersLoggedIn) {
    // An unknown number in the setting counts as a log-in and is logged, whereas code 1000 from
    // the test hook above gives the callback no answer at all.
    settings.Store().SetInt(AntiAddictionUIKit::kStartupCodeKey, 42);
    PressStart();
    WaitForKit();
    EXPECT_EQ(gamesStarted, 1);
    EXPECT_TRUE(log.ContainsPart("unknown start-up code 42"));
}

TEST_F(TapSDKManagerTest, MalformedClientIdIsReportedAsAKitException) {
    log.Clear();
    manager->Init("short");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // The warning must not repeat the client id it refuses.
    EXPECT_FALSE(log.ContainsPart("short"));
    log.Clear();
    manager->Init(kClientID);
    EXPECT_TRUE(log.entries().empty());
}

TEST(TapSDKManagerSingleton, LoginLastsForTheRun) {
    TempSettings settings;
    app::RunReset();
    AntiAddictionUIKit::Reset();
    TapSDKManager::Instance().Init(kClientID);
    TapSDKManager::Instance().Startup(nullptr);
    engine::FixedStepDriver().RunFor(AntiAddictionUIKit::kAnswerDelaySeconds);
    EXPECT_TRUE(TapSDKManager::Instance().HasLogin());
    TapSDKManager::Destroy();
    EXPECT_FALSE(TapSDKManager::Instance().HasLogin());
    TapSDKManager::Destroy();
    AntiAddictionUIKit::Reset();
    app::RunReset();
}

struct ClientIdCase {
    std::optional<std::string> stored;
    std::string expected;
};

void PrintTo(const ClientIdCase& c, std::ostream* os) { *os << '"' << c.stored.value_or("(absent)") << '"'; }

class ConfiguredClientId : public testing::TestWithParam<ClientIdCase> {
protected:
    TempSettings settings;
};

// An accepted id has 18 letters or digits. Ending in JK it has 17 characters and in JKLM 19, while
// the ids with a dash or a blank have 18 but one wrong character. These give an empty string, as
// does an absent key.
TEST_P(ConfiguredClientId, IsTakenOnlyWhenWellFormed) {
    const ClientIdCase& c = GetParam();
    if (c.stored) settings.Store().SetString(TapSDKManager::kClientIDKey, *c.stored);
    EXPECT_EQ(TapSDKManager::ConfiguredClientID(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfiguredClientId,
                         testing::Values(ClientIdCase{"abcDEF123456ghiJKL", "abcDEF123456ghiJKL"},
                                         ClientIdCase{"000000000000000000", "000000000000000000"},
                                         ClientIdCase{std::nullopt, ""}, ClientIdCase{"abcDEF123456ghiJK", ""},
                                         ClientIdCase{"abcDEF123456ghiJKLM", ""},
                                         ClientIdCase{"abcDEF123456ghi-KL", ""},
                                         ClientIdCase{"abcDEF123456ghi KL", ""}),
                         testsupport::ReadableName());

}  // namespace
