/*
 * Drives the reward windows with scripted taps and simulated time, then checks what each tap
 * leaves in the saved data, the recorded ads, events and messages, and the callbacks. The red
 * packet tests follow one offer from opening to a single yes or no answer; an accepted one passes
 * through the money window before it is answered. The money window tests check the amount texts
 * and the timed run from the tap to the closing. The withdrawal tests cover refusals, document
 * links and closing, and a last test covers the amount tabs. Animations are replaced by hooks that
 * count or record, so closing and coin flights need no visuals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/windows/GetMoneyLogic.h"
#include "economy/windows/GetRedpacketLogic.h"
#include "economy/windows/MoneySelectionTabs.h"
#include "economy/windows/WithdrawLogic.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/store/Json.h"
#include "support/CaseName.h"

using namespace NxaNative::RedPacket;
using economy_test::EconomyTest;
using economy_test::RedpacketCardAdType;
using economy_test::RedpacketVideoType;

namespace {

// Puts the offer on a window object whose child is the close cross, handed over through Xobj so
// tests can read its active state. The playClose hook only counts, so closings shows how often the
// window asked to close.
class RedpacketWindowTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Manager::AutoInitData();
        auto* window = engine::GameObject::Create("UIGetRedpacket");
        cross = engine::GameObject::Create("X", &window->transform());
        offer = &window->AddComponent<GetRedpacketLogic>();
        offer->Xobj = cross;
        offer->playClose = [this] { ++closings; };
    }

    // Each answer is appended rather than overwritten, so a test can tell "not answered yet"
    // (empty) from one answer and from a repeated one.
    void Open(bool isFree) {
        offer->Init([this](bool opened) { answers.push_back(opened); }, "红包", isFree);
    }

    engine::FixedStepDriver driver;
    engine::GameObject* cross = nullptr;
    GetRedpacketLogic* offer = nullptr;
    std::vector<bool> answers;
    int closings = 0;
};

// One row of the cross table: the total the service reports, and whether the cross may appear for
// it.
struct CrossCase {
    float total;
    bool shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CrossCase. Failures then name the total instead of dumping bytes.
void PrintTo(const CrossCase& c, std::ostream* os) { *os << "total " << c.total; }

class RedpacketCross : public RedpacketWindowTest, public testing::WithParamInterface<CrossCase> {};

// Checks at 2.9 and 3.1 seconds bracket the three-second delay. The limit is strict: a total of
// 20.0 never shows the cross, 20.01 does.
TEST_P(RedpacketCross, AppearsAfterThreeSecondsOnlyAboveTwentyYuan) {
    service.SetTotal(GetParam().total);
    Open(false);
    EXPECT_FALSE(cross->activeSelf());
    driver.RunFor(2.9f);
    EXPECT_FALSE(cross->activeSelf());
    driver.RunFor(0.2f);
    EXPECT_EQ(cross->activeSelf(), GetParam().shown);
    // At 13.1 seconds the result must still hold: a low total gets no late cross, and a shown one
    // stays.
    driver.RunFor(10.0f);
    EXPECT_EQ(offer->crossShown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, RedpacketCross,
                         testing::Values(CrossCase{0.0f, false}, CrossCase{20.0f, false}, CrossCase{20.01f, true},
                                         CrossCase{66.0f, true}),
                         testsupport::ReadableName());

// The saved level counts from zero: 2 is the third level and shows no native ad, 3 is the fourth
// and shows one. The card ad is requested in both cases.
TEST_F(RedpacketWindowTest, NativeAdFromTheFourthLevelCardAdAlways) {
    GameSave::Data().level = 2;
    Open(false);
    EXPECT_EQ(service.nativeAdShows, 0);
    EXPECT_EQ(service.cardAds, (std::vector{RedpacketCardAdType::Redpacket}));
    EXPECT_TRUE(manager().IsRedpacketShow);

    GameSave::Data().level = 3;
    // The same window is opened again without being closed, so the service's counters add up: two
    // card ads in total, but only one native ad.
    Open(false);
    EXPECT_EQ(service.nativeAdShows, 1);
    EXPECT_EQ(service.cardAds.size(), 2u);
    offer->OnClickOpenHB();
    EXPECT_EQ(service.nativeAdCloses, 1);
}

// A free packet skips the video and goes straight to the money window. The packet window closes
// and clears IsRedpacketShow at once, while its answer waits until the money is collected.
TEST_F(RedpacketWindowTest, FreePacketOpensTheMoneyWindowAndAnswersOnceCollected) {
    Open(true);
    offer->OnClickOpenHB();
    EXPECT_EQ(service.moneyVideoCalls, 0);
    ASSERT_EQ(windows->moneyWindows.size(), 1u);
    EXPECT_EQ(windows->moneyWindows[0].current, 66.0f);  // the local service's first grant
    EXPECT_FALSE(windows->moneyWindows[0].showCardAd);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(manager().IsRedpacketShow);
    EXPECT_TRUE(answers.empty());

    // Collecting is what releases the answer and counts the packet as opened today. redpacketCount
    // stays at 0, because it rises for packets closed by the cross, not for opened ones.
    windows->CollectMoney();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(data().todayOpenRedpacket, 1);
    EXPECT_TRUE(data().hasGetFirstBigRedpacket);
    EXPECT_EQ(data().redpacketCount, 0);
}

// With isFree false the same tap first asks for a video of the FromRedpacket type. Once that
// succeeds, the path matches the free one: collect, answer true, one more packet opened today.
TEST_F(RedpacketWindowTest, PaidPacketGoesThroughAVideo) {
    Open(false);
    offer->OnClickOpenHB();
    EXPECT_EQ(service.moneyVideoTypes, (std::vector{RedpacketVideoType::FromRedpacket}));
    windows->CollectMoney();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_TRUE(log.Contains("红包-看视频得钱"));
    EXPECT_EQ(data().todayOpenRedpacket, 1);
}

// A failed video ends like a refusal: the answer is false and GiveUpRedpacket is raised. It is
// still kept apart from a tap on the cross, so ClickCloseHb, the close message and the
// compensation count all stay at zero.
TEST_F(RedpacketWindowTest, FailedVideoClosesAsDeclinedWithoutCompensation) {
    // Counters are registered before the window opens so that no event of the run is missed; they
    // are read through the pointer afterwards.
    int* giveUps = CountEvent("GiveUpRedpacket");
    int* crossClosed = CountEvent("ClickCloseHb");
    service.moneyVideoSucceeds = false;
    Open(false);
    offer->OnClickOpenHB();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(data().redpacketCount, 0);
    EXPECT_EQ(data().todayOpenRedpacket, 0);
    EXPECT_EQ(*giveUps, 1);
    EXPECT_EQ(*crossClosed, 0);
    EXPECT_EQ(service.closeMessages, 0);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(manager().IsRedpacketShow);
}

TEST_F(RedpacketWindowTest, CloseCrossCountsACompensationPacket) {
    int* giveUps = CountEvent("GiveUpRedpacket");
    int* crossClosed = CountEvent("ClickCloseHb");
    // 30 is above the limit of 20, so after 3.1 seconds the cross is there to be tapped.
    service.SetTotal(30.0f);
    Open(false);
    driver.RunFor(3.1f);
    offer->OnClickX();
    offer->OnClickX();       // the window is already going
    offer->OnClickOpenHB();  // and taps under it change nothing
    // Three taps leave one answer, one compensation packet and one of each event. The first tap
    // decides, and the later tap on the packet must not start a video.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(data().redpacketCount, 1);
    EXPECT_TRUE(data().hasGetFirstBigRedpacket);
    EXPECT_EQ(*giveUps, 1);
    EXPECT_EQ(*crossClosed, 1);
    EXPECT_EQ(service.closeMessages, 1);
    EXPECT_EQ(service.moneyVideoCalls, 0);
}

// Records the money window's effects through its hooks: coin flights by count, and counter updates
// as a value with a flag for rolling or jumping to it.
class MoneyWindowTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Manager::AutoInitData();
        auto* window = engine::GameObject::Create("UIGetMoney");
        money = &window->AddComponent<GetMoneyLogic>();
        money->flyCoins = [this](int count) { flights.push_back(count); };
        money->showTxMoney = [this](float value, bool roll) { counter.push_back({value, roll}); };
        money->playClose = [this] { ++closings; };
    }

    engine::FixedStepDriver driver;
    GetMoneyLogic* money = nullptr;
    std::vector<int> flights;
    std::vector<std::pair<float, bool>> counter;
    int closings = 0;
};

// current feeds the expected got text, while total feeds both now and remaining.
struct AmountCase {
    float current, total;
    const char* got;
    const char* now;
    const char* remaining;
};

// The remaining sum is 100 minus the total, so 30.75 leaves 69.25. It never drops below 0.01: a
// total of 99.995 leaves 0.005 and 250 is far past the goal, yet both show 0.01.
TEST(MoneyWindowTextTest, AmountsAndTheRemainingSum) {
    const AmountCase cases[] = {
        {0.75f, 30.75f, "0.75<size=99>元</size>", "当前金额: 30.75元", "还差69.25元可提现"},
        {66.0f, 66.0f, "66.00<size=99>元</size>", "当前金额: 66.00元", "还差34.00元可提现"},
        {0.0f, 0.0f, "0.00<size=99>元</size>", "当前金额: 0.00元", "还差100.00元可提现"},
        {0.01f, 99.995f, "0.01<size=99>元</size>", "当前金额: 100.00元", "还差0.01元可提现"},
        {0.01f, 100.0f, "0.01<size=99>元</size>", "当前金额: 100.00元", "还差0.01元可提现"},
        {1.0f, 250.0f, "1.00<size=99>元</size>", "当前金额: 250.00元", "还差0.01元可提现"},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(GetMoneyLogic::GetMoneyText(c.current), c.got);
        EXPECT_EQ(GetMoneyLogic::NowMoneyText(c.total), c.now);
        EXPECT_EQ(GetMoneyLogic::TxMoneyText(c.total), c.remaining);
    }
}

// Follows one collection through time. The tap sends the coins, the new total is saved and rolled
// in by 1.05 seconds, and the window closes and calls back by 2.05 seconds.
TEST_F(MoneyWindowTest, CollectsOnceAndClosesTwoSecondsLater) {
    service.SetTotal(30.75f);
    int closedCalls = 0;
    int* windowCloses = CountEvent("OnWindowClose");
    money->Init(
        0.75f, 30.75f, [&] { ++closedCalls; }, true);
    EXPECT_EQ(money->TxMoney_Txt, "还差69.25元可提现");
    EXPECT_EQ(service.nativeAdShows, 1);
    EXPECT_EQ(service.cardAds, (std::vector{RedpacketCardAdType::Other}));
    ASSERT_EQ(counter.size(), 1u);
    // The old total is 30.75 - 0.75 = 30. These values are exact in binary, so comparing floats
    // for equality works here.
    EXPECT_EQ(counter[0], (std::pair{30.0f, false}));  // the old total, at once
    EXPECT_FALSE(money->txViewShown);

    money->OnClickBtn();
    money->OnClickBtn();
    // Two taps give one flight of ten coins. The balance must not change yet, since it is written
    // only after the coins have flown.
    EXPECT_EQ(flights, (std::vector<int>{10}));
    EXPECT_TRUE(money->txViewShown);
    EXPECT_NE(data().money, 30.75f);

    driver.RunFor(1.05f);
    EXPECT_EQ(data().money, 30.75f);
    // Reads the record back from the store, which proves that the balance was saved and not just
    // changed in memory.
    const auto stored = StoredRecord<RedpacketData>(Manager::kStoreKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->money, 30.75f);
    ASSERT_EQ(counter.size(), 2u);
    EXPECT_EQ(counter[1], (std::pair{30.75f, true}));
    EXPECT_EQ(closedCalls, 0);

    driver.RunFor(1.0f);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(*windowCloses, 1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(service.nativeAdCloses, 1);

    // Neither more time nor a tap after closing may repeat the callback or the coins.
    driver.RunFor(3.0f);
    money->OnClickBtn();
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(flights.size(), 1u);
}

// With a false last argument no card ad is requested. The 2.5 seconds reach past the two-second
// close, so the path that would call the missing callback does run.
TEST_F(MoneyWindowTest, NoCardAdWhenNotAsked) {
    money->Init(1.0f, 2.0f, nullptr, false);
    EXPECT_TRUE(service.cardAds.empty());
    money->OnClickBtn();
    driver.RunFor(2.5f);  // no callback given: nothing to call, nothing breaks
    EXPECT_EQ(closings, 1);
}

// Swaps in a headless platform that records opened addresses, and keeps the previous one to put
// back.
class WithdrawWindowTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto headless = std::make_unique<engine::HeadlessPlatform>();
        // The raw pointer is taken before the move, because headless is empty afterwards. It is
        // valid only while this platform stays installed, so it must not be used after TearDown.
        platform = headless.get();
        previous = engine::Platform::Install(std::move(headless));
    }
    void TearDown() override {
        engine::Platform::Install(std::move(previous));
        EconomyTest::TearDown();
    }

    engine::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<engine::Platform> previous;
    WithdrawLogic withdraw;
};

// Each press gives one message, in this order: agreement not ticked, balance too low, no records.
// The balance of 66.5 is untouched throughout.
TEST_F(WithdrawWindowTest, ShowsTheAccountAndEndsEveryWithdrawalWithAMessage) {
    data().money = 66.5f;
    withdraw.Init(nullptr);
    EXPECT_EQ(withdraw.idText, "ID:ID_TEST:12315615616");
    EXPECT_EQ(withdraw.moneyText, "66.50");

    withdraw.OnButtonDown("withdraw");
    withdraw.userRuleToggle = true;
    withdraw.OnButtonDown("withdraw");
    withdraw.OnButtonDown("record");
    EXPECT_EQ(windows->topMessages,
              (std::vector<std::string>{"请阅读并同意用户协议，才能提现", "账户余额不足，提现失败", "暂无提现记录"}));
    EXPECT_EQ(data().money, 66.5f);
    // The refused request with the agreement ticked counts for the day's withdrawal quest, and is
    // kept; the one without the tick does not count.
    EXPECT_EQ(data().todayRequestWithdraw, 1);
    // Searching the stored JSON text shows that the count was saved at the refusal itself, with no
    // later save needed.
    EXPECT_NE(settings.Store().GetString(Manager::kStoreKey).find("\"todayRequestWithdraw\":1"), std::string::npos);
    EXPECT_EQ(Manager::Instance().GetQuestValueList()[4], 1) << "quest 4 is the withdrawal request";
}

// The link is looked up at each press: the privacy button first opens the default and, once the
// setting is stored, the new address, without rebuilding the window.
TEST_F(WithdrawWindowTest, DocumentLinksComeFromTheSettings) {
    withdraw.OnButtonDown("agreement");
    withdraw.OnButtonDown("privacy");
    settings.Store().SetString(RedpacketConfig::kPrivacyPolicyKey, "https://example.com/other/privacy");
    withdraw.OnButtonDown("privacy");
    EXPECT_EQ(platform->OpenedUrls(),
              (std::vector<std::string>{RedpacketConfig::kDefaultUserAgreement, RedpacketConfig::kDefaultPrivacyPolicy,
                                        "https://example.com/other/privacy"}));
}

TEST_F(WithdrawWindowTest, CloseRaisesTheEventThenCallsBackAfterTheAnimation) {
    int* windowCloses = CountEvent("OnWindowClose");
    int closed = 0;
    std::function<void()> finishAnimation;
    // Holds the continuation instead of running it, so the test decides when the animation ends
    // and can look at the state in between.
    withdraw.playClose = [&](std::function<void()> then) { finishAnimation = std::move(then); };
    withdraw.Init([&] { ++closed; });
    withdraw.OnButtonDown("close");
    EXPECT_EQ(*windowCloses, 1);
    EXPECT_EQ(closed, 0);
    // Calling an empty std::function throws, so the test stops here if the window never passed a
    // continuation.
    ASSERT_TRUE(finishAnimation);
    finishAnimation();
    EXPECT_EQ(closed, 1);
}

// Building selects the first tab: it alone has the badge and frame 1, the others have frame 0.
TEST(MoneySelectionTabsTest, AmountsBadgeAndSelection) {
    MoneySelectionTabs tabs;
    tabs.Build(4);
    ASSERT_EQ(tabs.tabs.size(), 4u);
    const char* labels[] = {"100元", "200元", "300元", "500元"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs.tabs[i].label, labels[i]);
        EXPECT_EQ(tabs.tabs[i].badgeShown, i == 0);
        EXPECT_EQ(tabs.tabs[i].frameIndex, i == 0 ? 1 : 0);
    }
    // Switching takes two calls, one to clear the old tab's frame and one to select the new tab.
    // Index 3 then yields 500, matching its label.
    tabs.UpdateTabState(0, false);
    tabs.UpdateTabState(3, true);
    EXPECT_EQ(tabs.tabs[0].frameIndex, 0);
    EXPECT_EQ(tabs.tabs[3].frameIndex, 1);
    EXPECT_EQ(tabs.selectionIndex, 3);
    EXPECT_EQ(tabs.SelectedAmount(), 500);
    tabs.UpdateTabState(9, true);  // no such tab
    EXPECT_EQ(tabs.selectionIndex, 3);
}

}  // namespace
