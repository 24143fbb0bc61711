#include "services/ads/ZORGetHBManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "engine/core/WallClock.h"

using namespace NxaNative::Ads;
using engine::LogLevel;

namespace {

// One money answer as the test heard it. Wrapped in an optional, it tells "no answer yet" apart
// from "answered with failure".
struct Money {
    bool succeed;
    float current;
    float total;
};

class ZORGetHBManagerTest : public SdkFixture {
public:
    // The listener gets no success flag, so entries are stored as succeeded; the tests look at how
    // many arrived and at their totals.
    void OnMoneyChanged(float current, float total) { heard.push_back({true, current, total}); }

protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before the service is touched.
        SdkFixture::SetUp();
        if (HasFatalFailure()) return;
        service.AddMoneyChangeCallback(MoneyChangeHandler(this, &ZORGetHBManagerTest::OnMoneyChanged));
    }

    // A callback that records its answer and the thread it ran on.
    MoneyChangedDelegate Record(std::optional<Money>& into) {
        // The callback keeps a reference to the caller's variable, which must therefore live until
        // the answer has come. The flag is combined with its old value, so a single answer on a
        // wrong thread leaves it false for the rest of the test.
        return [&into, this](bool ok, float current, float total) {
            into = Money{ok, current, total};
            answeredOnMain = answeredOnMain && std::this_thread::get_id() == mainThread;
        };
    }

    ZORGetHBManager service;
    std::vector<Money> heard;
    // Starts true, so it proves something only once an answer has been received.
    bool answeredOnMain = true;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(ZORGetHBManagerTest, AFreeRedPacketIsAnsweredOnTheMainThreadFromTheSdksThread) {
    service.Init(false);
    const float before = service.GetTotal();
    std::optional<Money> got;
    service.GetRedpacket(Record(got));
    // No frame has run since the request, so an answer here would mean the callback was called
    // directly from within GetRedpacket.
    EXPECT_FALSE(got) << "answered before the SDK did";
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->succeed);
    EXPECT_GT(got->current, 0.0f);
    // The tolerance is slightly above 0.01, so sums that differ by one hundredth still pass.
    EXPECT_NEAR(got->total, before + got->current, 0.011f);
    EXPECT_FLOAT_EQ(service.GetTotal(), got->total);
    EXPECT_TRUE(answeredOnMain);
    // One answer must tell the listener exactly once, with the same total the requester got.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].total, got->total);
    EXPECT_TRUE(log.Contains("GetRedpacket 回调成功"));
    EXPECT_TRUE(log.ContainsPart("SDK onMoneyChanged"));
}

TEST_F(ZORGetHBManagerTest, AMoneyAnswerNotFromAVideoGoesToThePendingRedPacketNotTheVideo) {
    service.Init(false);
    std::optional<Money> video, packet;
    // GetFromVideo plays nothing, so the video slot stays armed while the red packet is answered.
    service.ShowMoneyVideoAd(Record(video), RedpacketVideoType::GetFromVideo);
    service.GetRedpacket(Record(packet));
    ASSERT_TRUE(RunUntil([&] { return packet.has_value(); }));
    // Waits on after the red packet's answer, so that a second, misdirected answer would have time
    // to show up in the video slot.
    Settle();
    EXPECT_FALSE(video);
    EXPECT_TRUE(packet->succeed);
}

TEST_F(ZORGetHBManagerTest, GetFromVideoPlaysNothingAndLeavesBothSlotsArmed) {
    service.Init(false);
    std::optional<Money> first, second;
    service.ShowMoneyVideoAd(Record(first), RedpacketVideoType::GetFromVideo);
    Settle();
    EXPECT_FALSE(first);
    // The log holds no SDK event either, which shows that nothing was played, not merely that the
    // answer went elsewhere.
    EXPECT_FALSE(log.ContainsPart("SDK on"));
    // The success side: a video's money answer.
    ZOR::ZorHB::GetHb(true);
    ASSERT_TRUE(RunUntil([&] { return first.has_value(); }));
    EXPECT_TRUE(first->succeed);
    // The failure side, armed again: an unrewarded end.
    service.ShowMoneyVideoAd(Record(second), RedpacketVideoType::GetFromVideo);
    SdkSwitch("video", "noreward");
    // Plays a video past the service. Its unrewarded end still reaches the callback armed above,
    // since the slot was waiting for any video end.
    ZOR::ZorHB::PlayVideoAd();
    ASSERT_TRUE(RunUntil([&] { return second.has_value(); }));
    EXPECT_FALSE(second->succeed);
}

// One run of a cash video: the value for the SDK's "video" switch, the kind of request, and
// whether the caller should be told of success.
struct CashVideoCase {
    const char* sdkVideo;
    RedpacketVideoType type;
    bool succeed;
};

TEST_F(ZORGetHBManagerTest, ACashVideoEndsRewardedOrReachesTheCallerAsFalseZeroZero) {
    service.Init(false);
    const CashVideoCase cases[] = {
        {"reward", RedpacketVideoType::GetMoneyDirect, true},
        {"reward", RedpacketVideoType::FromRedpacket, true},
        {"noreward", RedpacketVideoType::GetMoneyDirect, false},
        {"skip", RedpacketVideoType::FromRedpacket, false},
    };
    for (const CashVideoCase& c : cases) {
        SdkSwitch("video", c.sdkVideo);
        // Read anew for each case, because the rewarded cases raise the total that the later ones
        // start from.
        const float before = service.GetTotal();
        // Emptied so that the count below covers this case alone.
        heard.clear();
        std::optional<Money> got;
        service.ShowMoneyVideoAd(Record(got), c.type);
        ASSERT_TRUE(RunUntil([&] { return got.has_value(); })) << c.sdkVideo;
        EXPECT_EQ(got->succeed, c.succeed) << c.sdkVideo;
        if (c.succeed) {
            EXPECT_GT(got->current, 0.0f);
            EXPECT_FLOAT_EQ(service.GetTotal(), got->total);
            EXPECT_EQ(heard.size(), 1u);
        } else {
            // A failure carries zeros, not the balance: with a total of 5 before the video the
            // caller would hear (false, 0, 0) while GetTotal still gives 5. The listener hears
            // nothing, as no money changed.
            EXPECT_EQ(got->current, 0.0f);
            EXPECT_EQ(got->total, 0.0f);
            EXPECT_FLOAT_EQ(service.GetTotal(), before);
            EXPECT_TRUE(heard.empty());
        }
    }
    EXPECT_TRUE(answeredOnMain);
}

// One run of a plain video: the SDK's outcome, then the flag and reason the caller should get. A
// watched video has the reason None.
struct PlainVideoCase {
    const char* sdkVideo;
    bool watched;
    RedpacketVideoErrorReason reason;
};

TEST_F(ZORGetHBManagerTest, APlainVideoAnswersWatchedOrItsReason) {
    service.Init(false);
    const PlainVideoCase cases[] = {
        {"reward", true, RedpacketVideoErrorReason::None},
        {"skip", false, RedpacketVideoErrorReason::Skip},
        {"error", false, RedpacketVideoErrorReason::ErrorLoad},
    };
    for (const PlainVideoCase& c : cases) {
        SdkSwitch("video", c.sdkVideo);
        // Fresh for each case, so that an earlier case's answer cannot end the wait at once.
        std::optional<std::pair<bool, RedpacketVideoErrorReason>> got;
        service.ShowVideoAd([&](bool watched, RedpacketVideoErrorReason reason) { got.emplace(watched, reason); });
        ASSERT_TRUE(RunUntil([&] { return got.has_value(); })) << c.sdkVideo;
        EXPECT_EQ(got->first, c.watched) << c.sdkVideo;
        EXPECT_EQ(got->second, c.reason) << c.sdkVideo;
    }
}

TEST_F(ZORGetHBManagerTest, TheTaskStateArrayIsWrappedAsDatas) {
    service.Init(true);
    std::optional<std::pair<bool, std::string>> got;
    service.GetWithDrawTaskState([&](bool today, const std::string& json) { got.emplace(today, json); });
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->first);
    // rfind with position 0 can match only at the start, so this is a prefix test; it also fixes
    // the order of the first keys, which the parsed comparison below cannot see.
    EXPECT_EQ(got->second.rfind("{\"datas\":[{\"CurMoney\":30,", 0), 0u) << got->second;
    const auto parsed = nlohmann::json::parse(got->second);
    EXPECT_EQ(parsed["datas"].size(), 2u);
    EXPECT_EQ(parsed["datas"][1]["NeedCount"], 5);
    // The array text is put inside an object under "datas", so "[]" becomes {"datas":[]}.
    EXPECT_EQ(ZORGetHBManager::WrapTaskState("[]"), "{\"datas\":[]}");
    EXPECT_EQ(ZORGetHBManager::WrapTaskState(""), "{\"datas\":[]}");
}

TEST_F(ZORGetHBManagerTest, AfterInitWithoutWalletLoginTheTaskStateNeverArrives) {
    service.Init(false);
    bool called = false;
    service.GetWithDrawTaskState([&](bool, const std::string&) { called = true; });
    // Waits for the SDK's own log line first. Without it, a callback that was never called could
    // just mean that the SDK had not answered yet.
    ASSERT_TRUE(RunUntil([&] { return log.ContainsPart("SDK withdrawal tasks"); })) << "the SDK did not answer";
    Settle();
    EXPECT_FALSE(called);
}

TEST_F(ZORGetHBManagerTest, AFailedWithdrawalAnswersFalseAndLogsTheSdksMessage) {
    service.Init(true);
    SdkSwitch("withdraw", "fail");
    // The optional separates "not answered" from "answered false"; has_value ends the wait and the
    // value is checked afterwards.
    std::optional<bool> got;
    service.WxWithDraw([&](bool ok) { got = ok; }, 3000, WxWithDrawType::DailyOnce);
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(*got);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "提现失败***错误代码:E1001 提现通道维护中"));
}

TEST_F(ZORGetHBManagerTest, AJavaExceptionFromTheSdkIsLoggedAndAnsweredAsAFailure) {
    service.Init(false);
    // The switch takes a comma-separated list, so both Java methods throw in this test.
    SdkSwitch("throw", "getHb,getTotalMoney");
    std::optional<Money> got;
    service.GetRedpacket(Record(got));
    // GetTotal returns its value directly and so has no later answer to fail; after the exception
    // it gives 0.
    EXPECT_EQ(service.GetTotal(), 0.0f);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Java exception in getHb: java.lang.IllegalStateException: stand-in SDK failure in getHb"));
    EXPECT_TRUE(log.ContainsPart("Java exception in getTotalMoney"));
    EXPECT_FALSE(got) << "the failure is answered in a later frame, as the SDK would";
    // The failure answer needs frames to run before it reaches the callback.
    Settle();
    ASSERT_TRUE(got) << "the caller gets its failure answer";
    EXPECT_FALSE(got->succeed);
    got.reset();
    // The next calls work.
    SdkSwitch("throw", "");
    EXPECT_TRUE(service.IsHbAvailable());
    service.GetRedpacket(Record(got));
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->succeed);
}

TEST_F(ZORGetHBManagerTest, AnAnswerArrivingAfterTheSceneWasUnloadedDoesNoHarm) {
    service.Init(false);
    std::optional<Money> got;
    service.GetRedpacket(Record(got));
    // The requesting scene goes before the SDK answers; Loom survives the switch.
    engine::SceneManager::LoadScene("Home");
    // The frame lets the requested scene change take place before the answer is awaited.
    sandbox.RunFrames(1);
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->succeed);
    // A listener replaced while its answer is under way (a new service): the answer is dropped.
    got.reset();
    service.GetRedpacket(Record(got));
    ZOR::ZorHB::ResetCallbacks();
    ZOR::ZorHB::Init();
    // Runs past the time in which the answer would have arrived, so an empty result means dropped
    // and not late.
    Settle();
    EXPECT_FALSE(got);
}

TEST_F(ZORGetHBManagerTest, ThePlayTimeCheckFollowsThePublishersSwitch) {
    engine::WallClock::Set(1'700'000'000'000);
    service.Init(false);
    // Starts at a value the check does not give here, so the 0 expected below must have been
    // written by the call even though it returned false.
    int hours = -1;
    SdkSwitch("ysdk", "0");
    EXPECT_FALSE(service.GetYSdkSwitch());
    // 31 * 60'000 is 1,860,000 ms, or 31 minutes. The clock is moved by hand, so the test does not
    // wait.
    engine::WallClock::Advance(31 * 60'000);
    EXPECT_FALSE(service.CheckAntiAddiction(hours));
    EXPECT_EQ(hours, 0);
    SdkSwitch("ysdk", "1");
    EXPECT_TRUE(service.GetYSdkSwitch());
    EXPECT_TRUE(service.CheckAntiAddiction(hours));
    EXPECT_EQ(hours, 1);
    // The same check gives true once and then false with the clock unmoved, so one stretch of play
    // is reported a single time.
    EXPECT_FALSE(service.CheckAntiAddiction(hours));
    // The clock is shared by the whole program and must be put back for later tests. The checks
    // above are EXPECTs, which go on after a failure, so this line is still reached.
    engine::WallClock::UseSystemClock();
}

TEST_F(ZORGetHBManagerTest, TheUidAndCoinsComeFromTheSdk) {
    service.Init(false);
    EXPECT_EQ(service.GetUid(), "ZOR_SDK:15657");
    const int before = service.GetCoins();
    ZOR::ZorHB::GetTaskReward(1, 0, true);
    // Compared with a reading taken before the reward, so the balance the SDK starts with does not
    // matter.
    EXPECT_EQ(service.GetCoins(), before + 200);
}

}  // namespace
