// The economy's windows over the SDK side: the real top bar and money window, the reward service
// served by the stand-in SDK in the test program's Java VM, its answers coming from the SDK's
// thread through Loom while the frames run.
#include <chrono>
#include <string>
#include <thread>

#include "app/templates/ScreenScene.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardService.h"
#include "economy/topbar/CountDownHbCtrl.h"
#include "engine/core/LogCapture.h"
#include "engine/core/WallClock.h"
#include "engine/platform/java/JavaBridge.h"
#include "engine/store/Json.h"
#include "engine/store/SettingsStore.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/UIGameMain.h"
#include "services/ads/ZORGetHBManager.h"
#include "services/ads/sdk/Loom.h"
#include "services/ads/sdk/ZorHB.h"
#include "support/TestJvm.h"
#include "ui/screens/UITopState.h"
#include "ui/screens/economy/UIGetMoney.h"
#include "ui/screens/economy/UIGetRedpacket.h"

namespace screentest {
namespace {

using namespace NxaNative::RedPacket;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;

// Two clocks matter in these tests. Windows and countdowns move with simulated frames, while the
// SDK answers from its own thread in real time, so waiting for an answer takes both frames and
// real sleep.
class SdkEconomyTest : public ScreenScene {
protected:
    void SetUp() override {
        PP_REQUIRE_JVM();
        ScreenScene::SetUp();
        ResetEconomy();
        // A fixed wall clock keeps day-based records, such as today's count of opened packets,
        // independent of when the tests run.
        engine::WallClock::Set(engine::WallClock::FromLocal(2024, 3, 5, 10, 0, 0));
        ZOR::Loom::StartUp();
        service.Init(false);
        // Install takes ownership, but the object itself does not move, so the service reference
        // stays valid until TearDown installs null.
        RewardService::Install(std::move(ownService_));
        GameSave::Data() = {};
    }
    void TearDown() override {
        SdkVideo(nullptr);
        // Answers still under way must not reach this test's objects.
        for (int i = 0; i < 100; ++i) FrameAndWait();
        ZOR::ZorHB::ResetCallbacks();
        RewardService::Install(nullptr);
        ResetEconomy();
        engine::WallClock::UseSystemClock();
        ScreenScene::TearDown();
    }
    // The manager, its record and the event listeners are shared by the whole process. The record
    // and the daily flag are static members, so destroying the singleton does not clear them and
    // they are reset by hand.
    static void ResetEconomy() {
        NxaUtils::Singleton<RedpacketManager>::Destroy();
        RedpacketManager::redpacketData = {};
        RedpacketManager::firstPopDailyFlag = false;
        GlobalEvent::Instance().Dispose();
    }
    // How the SDK's next video ends (zor.sdk.video); null: as it likes.
    static void SdkVideo(const char* outcome) {
        using engine::java::JavaBridge;
        // The switch is a system property of the Java VM, which outlives a single test. That is
        // why TearDown passes null to clear it.
        if (outcome)
            JavaBridge::CallStatic("java.lang.System", "setProperty",
                                   "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                   {"zor.sdk.video", outcome});
        else
            JavaBridge::CallStatic("java.lang.System", "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;",
                                   {"zor.sdk.video"});
    }
    // The frame lets the game take up answers that have come in, and the sleep gives the SDK's
    // thread real time to produce them.
    void FrameAndWait() {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Looks through the manager's children for an active window, so a closed one that still exists
    // is passed over. Gives null when none is up.
    UIGetMoney* MoneyWindowUp() {
        for (Transform* child : manager->transform().GetChildren())
            if (auto* w = child->gameObject().GetComponent<UIGetMoney>(); w && w->gameObject().activeSelf()) return w;
        return nullptr;
    }
    // Frames until the money window is up or 3 s of real time have passed.
    UIGetMoney* WaitForMoneyWindow() {
        // The deadline is in real time because simulated frames run much faster than the SDK's
        // thread answers. The window is looked up once more at the end, so one opened by the last
        // frame still counts.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!MoneyWindowUp() && std::chrono::steady_clock::now() < until) FrameAndWait();
        return MoneyWindowUp();
    }
    // Brings a level to the point where a tap on the countdown packet pays: both windows are open
    // before GameStart is sent, and then 61 s of game time pass.
    CountDownHbCtrl* ReadyCountdown() {
        auto* top = manager->OpenWindow<UITopState>();
        manager->OpenWindow<UIGameMain>()->Init();
        GameSave::Data().level = 2;
        GlobalEvent::Dispatcher(GlobalEvents::GameStart);
        RunFor(61);
        countdownTop = top;
        return top->countDownHbCtrl.get();
    }

    // Declared before service, which is bound to the object it points to; members are initialised
    // in the order of their declaration.
    std::unique_ptr<NxaNative::Ads::ZORGetHBManager> ownService_ = std::make_unique<NxaNative::Ads::ZORGetHBManager>();
    NxaNative::Ads::ZORGetHBManager& service =
        *ownService_;  // the reward service from SetUp to TearDown, which owns it
    UITopState* countdownTop = nullptr;
    engine::LogCapture log;
};

TEST_F(SdkEconomyTest, TheCountdownRedPacketIsPaidWithTheSdksAmountThroughTheMoneyWindow) {
    CountDownHbCtrl* countdown = ReadyCountdown();
    ASSERT_NE(countdown, nullptr);
    const float before = service.GetTotal();
    TapOn(*countdownTop, "countDownHb/frame");
    EXPECT_EQ(MoneyWindowUp(), nullptr) << "the SDK answers in a later frame";
    UIGetMoney* money = WaitForMoneyWindow();
    ASSERT_NE(money, nullptr) << "the SDK's answer never opened the money window";
    EXPECT_TRUE(log.ContainsPart("SDK onMoneyChanged"));
    TapOn(*money, "content/panel/collect");
    // Collecting takes game time, and the total is compared after it. The SDK chooses the amount,
    // so the test asks for growth and for a record equal to the service's total, not for a fixed
    // sum.
    RunFor(2.6f);
    EXPECT_GT(service.GetTotal(), before);
    EXPECT_FLOAT_EQ(RedpacketManager::redpacketData.money, service.GetTotal());
    EXPECT_EQ(RedpacketManager::redpacketData.todayOpenCountDownHbNub, 1);
}

TEST_F(SdkEconomyTest, AnUnrewardedSdkVideoOpensNoMoneyWindowAndPaysNothing) {
    CountDownHbCtrl* countdown = ReadyCountdown();
    ASSERT_NE(countdown, nullptr);
    SdkVideo("noreward");
    const float before = service.GetTotal();
    const float recorded = RedpacketManager::redpacketData.money;
    TapOn(*countdownTop, "countDownHb/frame");
    // With no window expected, this waits out the full 3 s. The log line checked next shows that
    // the SDK did answer, so the missing window is not just a late one.
    ASSERT_EQ(WaitForMoneyWindow(), nullptr);
    EXPECT_TRUE(log.ContainsPart("SDK onNoMoneyClose"));
    EXPECT_FLOAT_EQ(service.GetTotal(), before);
    EXPECT_FLOAT_EQ(RedpacketManager::redpacketData.money, recorded);
}

// The SDK failing as its switches make it fail. Whatever it does, the red packet window the
// player opened closes or can be left, the money is never lost, and nothing waits for ever.
struct SdkFailure {
    // One way of failing. A null switch leaves that property cleared, so the SDK behaves normally
    // in that respect.
    const char* name;
    const char* throwing;       // zor.sdk.throw
    const char* answerDelayMs;  // zor.sdk.answerDelayMs: an SDK that does not answer
    bool packetPaid;            // the free red packet still pays
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const SdkFailure& f, std::ostream* os) { *os << f.name; }

class SdkFailureTest : public SdkEconomyTest, public testing::WithParamInterface<SdkFailure> {
protected:
    static void Property(const char* name, const char* value) {
        using engine::java::JavaBridge;
        if (value)
            JavaBridge::CallStatic("java.lang.System", "setProperty",
                                   "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {name, value});
        else
            JavaBridge::CallStatic("java.lang.System", "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;",
                                   {name});
    }
    // The switches and the time limit are put back before the base class runs its frames, so the
    // SDK is no longer failing while late answers drain.
    void TearDown() override {
        Property("zor.sdk.throw", nullptr);
        Property("zor.sdk.answerDelayMs", nullptr);
        NxaNative::Ads::ZORGetHBManager::kAnswerSeconds = 10.0;
        SdkEconomyTest::TearDown();
    }
    bool Shown(const Component& window) const { return window.gameObject().activeInHierarchy(); }
};

// Each case opens the free first packet under one failure. A paid case must end with the service's
// total in the record, an unpaid one with the 12.5 from before, and both with one answer to the
// caller and the packet window gone.
TEST_P(SdkFailureTest, TheFirstRedPacketClosesAndTheMoneyStays) {
    const SdkFailure& f = GetParam();
    // The limit must be far below the 600000 ms of the NoAnswer case and also below the 3 s wait
    // further down, so that the service gives up while the test is still watching.
    NxaNative::Ads::ZORGetHBManager::kAnswerSeconds = 0.5;
    RedpacketManager::redpacketData.money = 12.5f;  // what the record held before this run
    // Both switches are set before Init, which already asks the SDK for the total.
    Property("zor.sdk.throw", f.throwing);
    Property("zor.sdk.answerDelayMs", f.answerDelayMs);
    RedpacketManager::Instance().Init();
    const bool totalFails =
        f.throwing && (std::string(f.throwing) == "getTotalMoney" || std::string(f.throwing) == "all");
    if (totalFails) {
        EXPECT_FLOAT_EQ(RedpacketManager::redpacketData.money, 12.5f)
            << "a total the SDK fails to give does not replace the stored one";
    }
    // Where the SDK does give a total, Init may have replaced the stored one, so the starting
    // value is set again for all cases.
    RedpacketManager::redpacketData.money = 12.5f;

    int answers = 0;
    RedpacketManager::Instance().ShowRedpacket([&](bool) { ++answers; }, GameManager::kFirstRedpacketName, true);
    auto* packet = manager->GetWindow<UIGetRedpacket>();
    ASSERT_NE(packet, nullptr);
    Frames(30);
    TapOn(*packet, "content/open");
    // The wait ends with whichever comes first: the caller's answer, the money window, or 3 s of
    // real time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (answers == 0 && !MoneyWindowUp() && std::chrono::steady_clock::now() < until) FrameAndWait();
    UIGetMoney* money = MoneyWindowUp();
    if (f.packetPaid) {
        ASSERT_NE(money, nullptr);
        TapOn(*money, "content/panel/collect");
        RunFor(2.6f);
        EXPECT_GT(RedpacketManager::redpacketData.money, 0.0f) << "the credited total, not a failed re-read";
        EXPECT_FLOAT_EQ(RedpacketManager::redpacketData.money, service.GetTotal());
    } else {
        EXPECT_EQ(money, nullptr);
        RunFor(1.0f);
        EXPECT_FLOAT_EQ(RedpacketManager::redpacketData.money, 12.5f);
    }
    EXPECT_EQ(answers, 1) << "the window answered its caller";
    EXPECT_FALSE(Shown(*packet)) << "the packet window is gone";
    // A run that never saved has no key and gives nullopt. The comparison is then skipped, because
    // there is no stored record to disagree with.
    const auto stored =
        engine::SettingsStore::Shared().HasKey("recpacket_data")
            ? engine::Json::FromJson<RedpacketData>(engine::SettingsStore::Shared().GetString("recpacket_data"))
            : std::nullopt;
    if (stored) {
        EXPECT_FLOAT_EQ(stored->money, RedpacketManager::redpacketData.money) << "and the record holds it";
    }
}

// GoogleTest builds the test names from the last argument, so each case's name must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Switches, SdkFailureTest,
                         testing::Values(SdkFailure{"GetHbThrows", "getHb", nullptr, false},
                                         SdkFailure{"GetTotalMoneyThrows", "getTotalMoney", nullptr, true},
                                         SdkFailure{"EverythingThrows", "all", nullptr, false},
                                         SdkFailure{"NoAnswer", nullptr, "600000", false}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace screentest
