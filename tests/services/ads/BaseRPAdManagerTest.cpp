/*
 * Pins down the local reward service, which answers inside the call and needs no SDK. The fixture
 * sets the shared wall clock to a known start and subscribes itself to money changes, so a test
 * can compare three views of one grant: the callback's answer, the running total and the
 * notification. Further tests cover the size of grants, subscribing and unsubscribing, the fixed
 * answers and logs, and the play-time notices, which are driven by moving the clock by hand.
 */
#include "services/ads/BaseRPAdManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/WallClock.h"

using namespace NxaNative::Ads;
using engine::WallClock;

namespace {

struct MoneyEvent {
    float current;
    float total;
};

struct Grant {
    bool succeed;
    float current;
    float total;
};

class BaseRPAdManagerTest : public testing::Test {
public:
    // Public because each TEST_F body is a class derived from this one, and C++ does not let a
    // derived class form a pointer to a protected member through the base class name.
    void OnMoneyChanged(float current, float total) { events.push_back({current, total}); }

protected:
    void SetUp() override {
        WallClock::Set(kStart);
        service.AddMoneyChangeCallback(MoneyChangeHandler(this, &BaseRPAdManagerTest::OnMoneyChanged));
    }

    Grant RedPacket() {
        // The -1 values stand for no answer, so a missed callback cannot be mistaken for a grant
        // of 0. The callback writes to a local by reference, which works because the service
        // answers before GetRedpacket returns.
        Grant grant{false, -1, -1};
        service.GetRedpacket([&](bool ok, float current, float total) { grant = {ok, current, total}; });
        return grant;
    }

    // The clock is shared by the whole process, so a time set here would otherwise leak into later
    // tests.
    void TearDown() override { WallClock::UseSystemClock(); }

    // In milliseconds: the play-time tests add 60'000 for each minute.
    static constexpr std::int64_t kStart = 1'700'000'000'000;
    engine::LogCapture log;
    BaseRPAdManager service;
    std::vector<MoneyEvent> events;
};

TEST_F(BaseRPAdManagerTest, FirstRedPacketGrantsSixtySix) {
    EXPECT_EQ(service.GetTotal(), 0.0f);
    const Grant grant = RedPacket();
    EXPECT_TRUE(grant.succeed);
    EXPECT_EQ(grant.current, 66.0f);
    EXPECT_EQ(grant.total, 66.0f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].current, 66.0f);
    EXPECT_EQ(events[0].total, 66.0f);
}

TEST_F(BaseRPAdManagerTest, GrantsShrinkAsTheTotalGrows) {
    // Walk the whole sequence: small grants from 66 until 90, then 0.01 each.
    float before = service.GetTotal();
    int tinyGrants = 0;
    // The bound ends the loop if the total stops growing. At the smallest step of 0.1, going from
    // 66 to 90 takes about 240 grants, so 400 leaves room for the first grant and the three tiny
    // ones.
    for (int i = 0; i < 400 && tinyGrants < 3; ++i) {
        const Grant grant = RedPacket();
        ASSERT_TRUE(grant.succeed);
        // The total before the grant picks the band: 0 gives 66, 66 gives something from 0.1 to 1,
        // and 90 or more gives 0.01.
        if (before < 66.0f) {
            EXPECT_EQ(grant.current, 66.0f);
        } else if (before < 90.0f) {
            EXPECT_GE(grant.current, 0.1f) << "at total " << before;
            EXPECT_LE(grant.current, 1.0f) << "at total " << before;
        } else {
            EXPECT_EQ(grant.current, 0.01f);
            ++tinyGrants;
        }
        EXPECT_EQ(grant.total, before + grant.current);
        EXPECT_EQ(service.GetTotal(), grant.total);
        // Fatal on purpose, since back() on an empty vector is undefined.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().current, grant.current);
        EXPECT_EQ(events.back().total, grant.total);
        before = grant.total;
    }
    // The loop can also end by running out of rounds; this proves that the total got to 90 and the
    // last band was seen three times.
    EXPECT_EQ(tinyGrants, 3);
}

TEST_F(BaseRPAdManagerTest, GrantAtSeventyIsSmall) {
    // The first packet brings 66, and steps of 0.1 then need about 40 task rewards to reach 70,
    // well inside the middle band.
    RedPacket();
    while (service.GetTotal() < 70.0f) service.GetTaskRewardA();
    // The old cash-video entry grants by the same rule.
    Grant grant{false, -1, -1};
    service.PlayVideoAd([&](bool ok, float current, float total) { grant = {ok, current, total}; }, true);
    EXPECT_TRUE(grant.succeed);
    EXPECT_GE(grant.current, 0.1f);
    EXPECT_LE(grant.current, 1.0f);
}

TEST_F(BaseRPAdManagerTest, GrantWithoutCallbackStillCreditsAndNotifies) {
    service.GetRedpacket(nullptr);
    EXPECT_EQ(service.GetTotal(), 66.0f);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(BaseRPAdManagerTest, MoneyVideoCreditsNothing) {
    RedPacket();
    // Drops the notification of the 66 just granted, so anything left at the end would come from
    // the video.
    events.clear();
    int calls = 0;
    Grant grant{false, -1, -1};
    service.ShowMoneyVideoAd(
        [&](bool ok, float current, float total) {
            ++calls;
            grant = {ok, current, total};
        },
        RedpacketVideoType::GetMoneyDirect);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(grant.succeed);
    EXPECT_EQ(grant.current, 0.0f);
    EXPECT_EQ(grant.total, 66.0f);
    EXPECT_EQ(service.GetTotal(), 66.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(BaseRPAdManagerTest, MoneyVideoWithoutCallbackIsLoggedAndIgnored) {
    service.ShowMoneyVideoAd(nullptr, RedpacketVideoType::FromRedpacket);
    EXPECT_EQ(service.GetTotal(), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ShowMoneyVideoAd without a callback"));
}

TEST_F(BaseRPAdManagerTest, ThreeTaskRewardsMakeThirtyFen) {
    for (int i = 0; i < 3; ++i) service.GetTaskRewardA();
    // Compared with the same chain of float additions, because repeated 0.1f steps carry rounding
    // that a decimal literal need not share. The checks against literals use EXPECT_FLOAT_EQ,
    // which allows a few units in the last place.
    EXPECT_EQ(service.GetTotal(), 0.1f + 0.1f + 0.1f);
    EXPECT_FLOAT_EQ(service.GetTotal(), 0.3f);
    ASSERT_EQ(events.size(), 3u);
    for (const MoneyEvent& e : events) EXPECT_EQ(e.current, 0.1f);
    EXPECT_FLOAT_EQ(events[0].total, 0.1f);
    EXPECT_FLOAT_EQ(events[1].total, 0.2f);
    EXPECT_FLOAT_EQ(events[2].total, 0.3f);
}

TEST_F(BaseRPAdManagerTest, RemovedSubscriberHearsNothing) {
    int second = 0;
    const int kKey = 1;
    service.AddMoneyChangeCallback(MoneyChangeHandler(&second, kKey, [&](float, float) { ++second; }));
    service.GetTaskRewardA();
    // A handler made afresh from the same owner and key names the same subscriber.
    service.RemoveMoneyChangeCallback(MoneyChangeHandler(&second, kKey, nullptr));
    service.GetTaskRewardA();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(events.size(), 2u);

    // A member handler is matched by its object and method, so this fresh one removes the
    // subscription made in SetUp.
    service.RemoveMoneyChangeCallback(MoneyChangeHandler(this, &BaseRPAdManagerTest::OnMoneyChanged));
    service.GetTaskRewardA();
    EXPECT_EQ(events.size(), 2u);
}

// The handler removes itself while the service is still notifying. It must hear the first reward
// and miss the second, and the fixture's own subscription must hear both.
TEST_F(BaseRPAdManagerTest, SubscriberMayUnsubscribeWhileBeingTold) {
    int calls = 0;
    const MoneyChangeHandler self(&calls, 0, [&](float, float) {
        ++calls;
        service.RemoveMoneyChangeCallback(MoneyChangeHandler(&calls, 0, nullptr));
    });
    service.AddMoneyChangeCallback(self);
    service.GetTaskRewardA();
    service.GetTaskRewardA();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(BaseRPAdManagerTest, FixedAnswers) {
    EXPECT_EQ(service.GetUid(), "ID_TEST:12315615616");
    EXPECT_TRUE(service.IsHbAvailable());
    EXPECT_TRUE(service.GetYSdkSwitch());
    EXPECT_EQ(service.GetCoins(), 0);
    EXPECT_EQ(service.GetCoinsTotal(), 0);

    std::vector<int> coins;
    service.GetTaskReward(7, 1, true, [&](int a, int b, int c, int d) { coins = {a, b, c, d}; });
    EXPECT_EQ(coins, (std::vector<int>{1, 1, 100, 1000}));

    // The starting values here and below differ from the expected answers, so a callback that is
    // not called fails the checks.
    bool loginOk = true;
    std::string url, name;
    int loginCoins = -1, number = -1;
    service.WxLogin([&](bool ok, const std::string& u, const std::string& n, int c, int num) {
        loginOk = ok, url = u, name = n, loginCoins = c, number = num;
    });
    EXPECT_FALSE(loginOk);
    EXPECT_EQ(url, "测试用户");
    EXPECT_EQ(name, "12");
    EXPECT_EQ(loginCoins, 0);
    EXPECT_EQ(number, 5);

    bool drawn = false;
    service.WxWithDraw([&](bool ok) { drawn = ok; }, 10000, WxWithDrawType::OnlyOnce);
    EXPECT_TRUE(drawn);

    bool today = true;
    std::string json = "untouched";
    service.GetWithDrawTaskState([&](bool t, const std::string& j) { today = t, json = j; });
    EXPECT_FALSE(today);
    EXPECT_EQ(json, "");

    bool watched = false;
    RedpacketVideoErrorReason reason = RedpacketVideoErrorReason::Skip;
    service.ShowVideoAd([&](bool w, RedpacketVideoErrorReason r) { watched = w, reason = r; });
    EXPECT_TRUE(watched);
    EXPECT_EQ(reason, RedpacketVideoErrorReason::None);
    // The login, withdrawal and video answers above report results without crediting money.
    EXPECT_EQ(service.GetTotal(), 0.0f);
}

TEST_F(BaseRPAdManagerTest, LogsAdSetupAndCardAds) {
    service.SetupAds();
    service.ShowCardAd(RedpacketCardAdType::FirstGame);
    service.ShowCardAd(RedpacketCardAdType::Redpacket);
    std::vector<std::string> lines;
    for (const auto& e : log.entries()) lines.push_back(e.text);
    // The whole log is compared, so an extra or reordered line fails too. The capture is declared
    // before the service and therefore also covers its construction.
    EXPECT_EQ(lines, (std::vector<std::string>{"设置广告成功", "ShowCardAdFirstGame", "ShowCardAdRedpacket"}));
}

// One check of the play time: minutes since Init, whether a notice is due, and the hour count
// reported with it.
struct HourCase {
    int minutes;
    bool notice;
    int hours;
};

// The count goes up once play time is more than half an hour past the last full hour: 31 minutes
// gives 1, 89 still gives 1, 91 gives 2. Exactly 30 and 150 minutes stay at the lower count. The
// rows share one service and must run in order; the second 31 shows that an hour is told once.
TEST_F(BaseRPAdManagerTest, PlayTimeNoticeEveryFurtherHour) {
    service.Init(false);
    const HourCase table[] = {{0, false, 0},  {29, false, 0}, {30, false, 0}, {31, true, 1},   {31, false, 1},
                              {60, false, 1}, {89, false, 1}, {91, true, 2},  {150, false, 2}, {151, true, 3}};
    for (const HourCase& c : table) {
        WallClock::Set(kStart + c.minutes * 60'000LL);
        // Reset for each row, so the check must write the hour count even when it gives no notice.
        int hours = -1;
        EXPECT_EQ(service.CheckAntiAddiction(hours), c.notice) << c.minutes << " min";
        EXPECT_EQ(hours, c.hours) << c.minutes << " min";
    }
}

TEST_F(BaseRPAdManagerTest, PlayTimeCountsFromFirstCheckWithoutInit) {
    // Ten hours after the fixture's start. Had counting begun there, the first check would report
    // 10 instead of 0.
    WallClock::Set(kStart + 10 * 3600'000LL);
    int hours = -1;
    EXPECT_FALSE(service.CheckAntiAddiction(hours));
    EXPECT_EQ(hours, 0);
    WallClock::Set(kStart + 10 * 3600'000LL + 31 * 60'000LL);
    EXPECT_TRUE(service.CheckAntiAddiction(hours));
    EXPECT_EQ(hours, 1);
}

TEST_F(BaseRPAdManagerTest, ClockSetBackGivesNoNotice) {
    service.Init(false);
    int hours = -1;
    WallClock::Set(kStart + 31 * 60'000LL);
    EXPECT_TRUE(service.CheckAntiAddiction(hours));
    // Five hours before Init, so the elapsed time is negative; it has to be reported as 0. This
    // also takes the last told count back to 0, which is why 40 minutes brings a notice again.
    WallClock::Set(kStart - 5 * 3600'000LL);
    EXPECT_FALSE(service.CheckAntiAddiction(hours));
    EXPECT_EQ(hours, 0);
    // Back to the real time: the first hour is told again, never a negative count.
    WallClock::Set(kStart + 40 * 60'000LL);
    EXPECT_TRUE(service.CheckAntiAddiction(hours));
    EXPECT_EQ(hours, 1);
}

TEST_F(BaseRPAdManagerTest, PlayTimeBeyondTwentyFiveDaysStaysPositive) {
    service.Init(false);
    // 600 hours are 2,160,000,000 ms, more than the 2,147,483,647 a signed 32-bit integer holds,
    // so the elapsed time must be kept in a wider type.
    WallClock::Set(kStart + 600 * 3600'000LL);
    int hours = -1;
    EXPECT_TRUE(service.CheckAntiAddiction(hours));
    EXPECT_EQ(hours, 600);
}

}  // namespace
