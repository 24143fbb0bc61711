// The reward windows as the player meets them: real templates over the real economy and a
// scripted reward service, driven by taps and the fixed clock.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ScreenScene.h"
#include "economy/EconomyFixture.h"
#include "economy/data/RedpacketConfig.h"
#include "economy/lottery/RollWndLogic.h"
#include "economy/topbar/ClickOnStraight.h"
#include "economy/topbar/CountDownHbCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/behaviours/BhvSine.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/GameSave.h"
#include "play/UIGameMain.h"
#include "ui/screens/GameSeams.h"
#include "ui/screens/UIGameHome.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/UITopState.h"
#include "ui/screens/economy/UIClickHbTips.h"
#include "ui/screens/economy/UIDailyBoard.h"
#include "ui/screens/economy/UIGetMoney.h"
#include "ui/screens/economy/UIGetRedpacket.h"
#include "ui/screens/economy/UIMoneySelectionTab.h"
#include "ui/screens/economy/UIQuestBoard.h"
#include "ui/screens/economy/UIRollWnd.h"
#include "ui/screens/economy/UIWithdraw.h"
#include "ui/widgets/UIFrameIndex.h"

namespace screentest {
namespace {

using namespace NxaNative::RedPacket;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;

// Runs real windows against RedpacketManager's static record and a scripted reward service. A test
// opens a window or taps its way to it, lets the fixed clock run through the animations, then
// checks three places: the window's own nodes, the record behind data(), and the service's call
// counts. Calls made to the game, such as PauseGame and ResumeGame, are read with TakeCalls.
class EconomyWindowsTest : public ScreenScene {
protected:
    using Manager = RedpacketManager;

    // The economy is cleared before the scripted service goes in, and the clock is set to a fixed
    // time so that daily counts do not depend on when the test runs. UITopMessage is opened here
    // because Toast() reads its panel without a null check.
    void SetUp() override {
        ScreenScene::SetUp();
        ResetEconomy();
        engine::WallClock::Set(engine::WallClock::FromLocal(2024, 3, 5, 10, 0, 0));
        // Moving the pointer does not move the object it owns, so the `service` reference stays
        // good while `ownService_` itself becomes null. Tests must go through `service`.
        RewardService::Install(std::move(ownService_));
        GameSave::Data() = {};
        manager->OpenWindow<UITopMessage>();
    }
    // The economy is reset before the base class takes the scene down, so that static state does
    // not leak into the next test.
    void TearDown() override {
        GameSeams::InstallReal();
        ResetEconomy();
        ScreenScene::TearDown();
    }
    // The record and the daily flag are static members, so destroying the singleton does not clear
    // them and they are reset by hand. Tests also call this in mid-run to start a pass from an
    // empty record.
    static void ResetEconomy() {
        NxaUtils::Singleton<Manager>::Destroy();
        Manager::redpacketData = {};
        Manager::firstPopDailyFlag = false;
        NxaEvents::GlobalEvent::Instance().Dispose();
    }
    static RedpacketData& data() { return Manager::redpacketData; }

    // A finger on the centre of `t`.
    void TapAt(Transform* t) {
        ASSERT_NE(t, nullptr);
        finger::Tap(driver, finger::CentreOf(*t));
    }
    // A window of the manager, as it is: not switched on by looking.
    template <class T>
    T* Find() const {
        // Searches the manager's direct children, and the first one holding a T wins. nullptr
        // means there is no such window; a closed one can still be found, so whether it is up is a
        // separate question for activeSelf.
        for (Transform* child : manager->transform().GetChildren())
            if (T* w = child->gameObject().GetComponent<T>()) return w;
        return nullptr;
    }
    static Transform* At(const Component& window, const std::string& path) { return window.transform().Find(path); }
    // A wrong path comes back as "<no path>" text, so a comparison fails with the path in its
    // message instead of crashing. Labels under a hidden node are read too: the money window's
    // remaining amount is checked while TxView is still off. A node that is found must hold a Text
    // at or below it.
    static std::string LabelOf(const Component& window, const std::string& path) {
        Transform* t = At(window, path);
        return t ? t->gameObject().GetComponentInChildren<Text>(true)->text() : "<no " + path + ">";
    }
    // Asks for activeInHierarchy, so a node that is on under a hidden parent is not shown. A
    // missing node also gives false.
    static bool Shown(const Component& window, const std::string& path) {
        Transform* t = At(window, path);
        return t && t->gameObject().activeInHierarchy();
    }
    // Gives an empty string while the panel is off, so the text of an earlier message is not taken
    // for a new one.
    std::string Toast() {
        Transform* panel = manager->GetWindow<UITopMessage>()->message.get();
        return panel->gameObject().activeSelf() ? panel->gameObject().GetComponentInChildren<Text>()->text() : "";
    }
    // The money window of a watched video: the player collects it and waits for it to close.
    void CollectMoney() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        auto* money = Find<UIGetMoney>();
        ASSERT_TRUE(money && money->gameObject().activeSelf()) << "no money window up";
        TapOn(*money, "content/panel/collect");
        RunFor(2.6f);
    }
    // The top bar under a level's HUD, as the game scene has them.
    UITopState* TopBarInALevel() {
        // The level number is stored before GameStart goes out, so listeners that read it see
        // level 2. Opening these windows may itself record game calls, so tests that check calls
        // empty the list with TakeCalls first.
        auto* top = manager->OpenWindow<UITopState>();
        manager->OpenWindow<UIGameMain>()->Init();
        GameSave::Data().level = 2;
        GlobalEvent::Dispatcher(GlobalEvents::GameStart);
        Frames();
        return top;
    }
    // Each counter sits in its own heap block because the listener keeps its raw address: the
    // vector may move its unique_ptrs as it grows, but the ints stay put. The counters live as
    // long as the fixture, and TearDown disposes of the event hub before they go.
    int* CountEvent(std::string_view name) {
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        GlobalEvent::Addlistener(name, NxaEvents::GlobalDelegate<>(counter, 0, [counter] { ++*counter; }));
        return counter;
    }

    // Must stay declared above `service`, whose initialiser dereferences it; members are
    // initialised in the order they are declared.
    std::unique_ptr<economy_test::ScriptedService> ownService_ = std::make_unique<economy_test::ScriptedService>();
    economy_test::ScriptedService& service = *ownService_;  // the reward service from SetUp to TearDown, which owns it
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(EconomyWindowsTest, TheRedPacketsCloseCrossComesAfterThreeSecondsOnlyAboveTwentyYuan) {
    struct Case {
        float total;
        bool cross;
    };
    // The two totals sit either side of the limit: exactly 20.00 gives no cross, one fen more
    // does.
    for (const Case c : {Case{20.00f, false}, Case{20.01f, true}}) {
        SCOPED_TRACE(c.total);
        // Each pass needs an empty record, or the counts of 1 expected below would include the
        // pass before.
        ResetEconomy();
        service.SetTotal(c.total);
        std::vector<bool> answers;
        // Collecting the answers in a vector checks both how many times the callback ran and what
        // it was told.
        Manager::Instance().ShowRedpacket([&](bool opened) { answers.push_back(opened); }, "消除红包", true);
        auto* window = Find<UIGetRedpacket>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(LabelOf(*window, "content/name"), "消除红包");
        RunFor(2.9f);
        EXPECT_FALSE(Shown(*window, "content/close")) << "not before three seconds";
        RunFor(0.2f);
        EXPECT_EQ(Shown(*window, "content/close"), c.cross);

        // Tapped in both cases on purpose: where the cross is hidden, the tap lands on its place
        // and must bring no answer, and the packet is opened instead.
        TapOn(*window, "content/close");
        if (c.cross) {
            EXPECT_EQ(answers, std::vector<bool>{false});
            EXPECT_EQ(data().redpacketCount, 1) << "a declined packet is kept for later";
        } else {
            EXPECT_TRUE(answers.empty()) << "the hidden cross takes no tap";
            TapOn(*window, "content/open");
            CollectMoney();
            EXPECT_EQ(answers, std::vector<bool>{true});
            EXPECT_EQ(data().todayOpenRedpacket, 1);
        }
        RunFor(0.5f);
        EXPECT_FALSE(window->gameObject().activeSelf());
    }
}

TEST_F(EconomyWindowsTest, TheMoneyWindowTellsTheWayToAWithdrawalAndCollectsOnce) {
    int* closes = CountEvent(GlobalEvents::OnWindowClose);
    struct Case {
        float total;
        const char* remaining;
    };
    // The remaining amount is 100 less the total, but not below 0.01: 37.5 leaves 62.50, while 100
    // and 250 both show 0.01.
    for (const Case c : {Case{0.0f, "还差100.00元可提现"}, Case{37.5f, "还差62.50元可提现"},
                         Case{100.0f, "还差0.01元可提现"}, Case{250.0f, "还差0.01元可提现"}}) {
        SCOPED_TRACE(c.total);
        *closes = 0;
        // The service's total is set 3 yuan above the one handed to the window, so the last check
        // can tell which was recorded: for 37.5 the window shows 37.50 and the record ends at
        // 40.5.
        service.SetTotal(c.total + 3);
        int answers = 0;
        ASSERT_TRUE(RewardWindows::Instance().OpenGetMoney(
            0.5f, c.total, [&] { ++answers; }, false));
        auto* window = Find<UIGetMoney>();
        EXPECT_EQ(window->GetMoney_Txt->shownText(), "0.50元");
        EXPECT_EQ(LabelOf(*window, "content/panel/now"), fmt::format("当前金额: {:.2f}元", c.total));
        EXPECT_EQ(LabelOf(*window, "content/panel/TxView/remaining"), c.remaining);
        EXPECT_FALSE(Shown(*window, "content/panel/TxView")) << "hidden until collected";

        // The second tap comes before the window has closed; one answer and one close event must
        // still be all that follow.
        TapOn(*window, "content/panel/collect");
        TapOn(*window, "content/panel/collect");
        EXPECT_TRUE(Shown(*window, "content/panel/TxView"));
        RunFor(2.6f);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(*closes, 1);
        EXPECT_FLOAT_EQ(data().money, c.total + 3) << "the record takes the service's total";
        EXPECT_FALSE(window->gameObject().activeSelf());
    }
}

TEST_F(EconomyWindowsTest, TheMoneyButtonOpensTheWithdrawalScreenWhichAlwaysEndsWithAMessage) {
    UITopState* top = TopBarInALevel();
    data().money = 12.5f;
    // Empties the list of recorded calls, so the next check sees what the tap alone caused.
    TakeCalls();
    TapOn(*top, "bar/money");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"PauseGame(false)"});
    auto* window = Find<UIWithdraw>();
    ASSERT_TRUE(window && window->gameObject().activeSelf());
    RunFor(0.5f);
    EXPECT_EQ(window->moneyText->text(), "12.50");
    // rfind with a start position of 0 can match only at the very beginning, so this tests for the
    // prefix "ID:".
    EXPECT_EQ(window->idText->text().rfind("ID:", 0), 0u);

    // The same button refuses for two reasons in turn: first the unticked agreement, then, once it
    // is ticked, the balance of 12.50. The agreement is therefore tested before the money.
    TapOn(*window, "page/withdraw");
    EXPECT_EQ(Toast(), "请阅读并同意用户协议，才能提现");
    TapOn(*window, "page/agreement/box");
    EXPECT_TRUE(window->userRuleToggle->isOn());
    TapOn(*window, "page/withdraw");
    EXPECT_EQ(Toast(), "账户余额不足，提现失败");
    EXPECT_FLOAT_EQ(data().money, 12.5f);
    TapOn(*window, "page/header/record");
    EXPECT_EQ(Toast(), "暂无提现记录");

    TapOn(*window, "page/agreement/agreement");
    TapOn(*window, "page/agreement/privacy");
    EXPECT_EQ(platform->OpenedUrls(),
              (std::vector<std::string>{RedpacketConfig::URL_User_Agreement(), RedpacketConfig::URL_Privacy_Policy()}));

    // The amount tabs: labels, the badge on the first, one selected at a time.
    EXPECT_EQ(LabelOf(*window, "page/moneyLayout/tab3/amount"), "500元");
    EXPECT_TRUE(Shown(*window, "page/moneyLayout/tab0/badge"));
    EXPECT_FALSE(Shown(*window, "page/moneyLayout/tab1/badge"));
    TapOn(*window, "page/moneyLayout/tab2");
    EXPECT_EQ(window->moneyLayout->SelectedAmount(), 300);
    auto frame = [&](int i) {
        return At(*window, "page/moneyLayout/tab" + std::to_string(i))
            ->gameObject()
            .GetComponent<UIFrameIndex>()
            ->index();
    };
    // Frame 1 is the selected look and 0 the plain one, so exactly the tapped tab may show 1.
    EXPECT_EQ(std::vector<int>({frame(0), frame(1), frame(2), frame(3)}), std::vector<int>({0, 0, 1, 0}));

    TapOn(*window, "page/header/close");
    EXPECT_TRUE(TakeCalls().empty()) << "the game resumes once the screen is away";
    RunFor(0.5f);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ResumeGame"});
    EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST_F(EconomyWindowsTest, TheLuckyButtonSpinsTheWheelOnceAndCreditsTheSegmentItStopsOn) {
    // By prize value: cash bar yuan, phone fragments.
    const float cash[8] = {0.3f, 0, 0, 10, 0, 5, 1, 0};
    // Both tables are indexed by segment. No segment pays into both, and segment 2 pays into
    // neither, so its expected credit is zero in each.
    const int fragments[8] = {0, 5, 0, 0, 1, 0, 0, 3};
    UITopState* top = TopBarInALevel();
    TakeCalls();
    TapOn(*top, "bar/bottomGroup/lucky");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"PauseGame(false)"});
    auto* wheel = Find<UIRollWnd>();
    ASSERT_TRUE(wheel && wheel->gameObject().activeSelf());
    RunFor(0.5f);
    EXPECT_EQ(LabelOf(*wheel, "content/count"), "剩余免费次数: 10/10");

    // The first tap takes the free count from 10 to 9. The second comes 0.3 s into the spin and
    // must neither use another spin nor ask for a video.
    TapOn(*wheel, "content/wheel/go");
    RunFor(0.3f);
    TapOn(*wheel, "content/wheel/go");
    EXPECT_EQ(data().rollAmount, 9) << "a tap during the spin takes no spin";
    EXPECT_EQ(service.videoCalls, 0);
    // Five laps, then step by slowing step to the prize: 6.7 s for the last segment.
    RunFor(7);
    EXPECT_FALSE(wheel->logic().OnRotate);

    // The test does not choose the prize: it reads which segment stayed lit and looks up the
    // expected credit for it. There must be exactly one before lit[0] is used.
    std::vector<int> lit;
    for (int i = 0; i < 8; ++i)
        if (Shown(*wheel, "content/wheel/highlights/segment" + std::to_string(i) + "/Choose_img")) lit.push_back(i);
    ASSERT_EQ(lit.size(), 1u) << "one segment stays lit";
    const int k = lit[0];
    EXPECT_NEAR(data().rollHbCrash, cash[k], 1e-5f) << "segment " << k;
    EXPECT_EQ(data().phoneFrag, fragments[k]) << "segment " << k;
    // The bar is full at 100 yuan, so a prize of 10 fills a tenth of it.
    EXPECT_NEAR(wheel->HB_img->fillAmount(), cash[k] / 100, 1e-5f);
    EXPECT_EQ(LabelOf(*wheel, "content/phone/text"), fmt::format("华为P40 Pro碎片  {}/100", fragments[k]));
    EXPECT_EQ(LabelOf(*wheel, "content/count"), "剩余免费次数: 9/10");

    TapOn(*wheel, "content/close");
    RunFor(0.5f);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ResumeGame"});
    EXPECT_FALSE(wheel->gameObject().activeSelf());

    // Made before the next level's HUD, the wheel still opens in front of it and takes the taps.
    manager->GetWindow<UIGameMain>()->transform().SetAsLastSibling();
    TapOn(*top, "bar/bottomGroup/lucky");
    // The last sibling is drawn on top, so the wheel must have moved to the end of the manager's
    // children.
    EXPECT_EQ(wheel->transform().GetSiblingIndex(), manager->transform().childCount() - 1);
    RunFor(0.5f);
    TapOn(*wheel, "content/wheel/go");
    // Going from 9 to 8 shows that the tap reached the wheel and not the HUD that had been in
    // front.
    EXPECT_EQ(data().rollAmount, 8);
}

TEST_F(EconomyWindowsTest, TheTopBarsQuestButtonOpensTheQuestBoardAndTheLevelWaitsUntilItCloses) {
    UITopState* top = TopBarInALevel();
    timerRun = true;
    TakeCalls();
    TapOn(*top, "bar/bottomGroup/quest");
    auto* quests = Find<UIQuestBoard>();
    ASSERT_TRUE(quests && quests->gameObject().activeSelf());
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"PauseGame(false)"});
    RunFor(2);
    EXPECT_TRUE(TakeCalls().empty()) << "paused while the board is up";
    engine::Button* close = nullptr;
    // The close button is looked up by name among all the board's buttons, so the test does not
    // depend on where it sits in the tree.
    for (engine::Button* b : quests->gameObject().GetComponentsInChildren<engine::Button>())
        if (b->gameObject().name() == "close") close = b;
    ASSERT_NE(close, nullptr);
    TapAt(&close->transform());
    RunFor(0.6f);
    EXPECT_FALSE(quests->gameObject().activeSelf());
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ResumeGame"});
}

TEST_F(EconomyWindowsTest, TheCountdownRedPacketBecomesReadyAfterAMinuteAndPaysThroughTheMoneyWindow) {
    UITopState* top = TopBarInALevel();
    CountDownHbCtrl* countdown = top->countDownHbCtrl.get();
    ASSERT_NE(countdown, nullptr);
    // The label shows whole seconds left, rounded down. Frames had already run after GameStart, so
    // slightly less than 30 s remain and it reads 29.
    RunFor(30);
    EXPECT_EQ(countdown->timeLabel->text(), "00:29");
    EXPECT_TRUE(Shown(*top, "countDownHb/Time_Txt"));
    EXPECT_FALSE(Shown(*top, "countDownHb/Lightbg"));
    // Brings the wait to 61 s in all, just past the minute.
    RunFor(31);
    EXPECT_FALSE(Shown(*top, "countDownHb/Time_Txt"));
    EXPECT_TRUE(Shown(*top, "countDownHb/Lightbg"));
    EXPECT_EQ(countdown->_uiFrameIndex->index(), 1);

    timerRun = true;
    TakeCalls();
    TapOn(*top, "countDownHb/frame");
    EXPECT_EQ(service.moneyVideoCalls, 1);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"PauseGame(false)"}) << "the clock stops under the money window";
    CollectMoney();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ResumeGame"});
    EXPECT_EQ(data().todayOpenCountDownHbNub, 1);
    EXPECT_EQ(countdown->_uiFrameIndex->index(), 0);
    EXPECT_TRUE(Shown(*top, "countDownHb/Time_Txt"));
    // The 2.6 s spent in CollectMoney have not been taken off the new countdown.
    EXPECT_EQ(countdown->timeLabel->text(), "00:59") << "the next countdown started when the money window closed";
}

TEST_F(EconomyWindowsTest, TheRapidTapButtonFillsItsBarRestsBehindTheTipsAndHidesFromNinetyNineYuan) {
    UITopState* top = TopBarInALevel();
    ClickOnStraight* tap = top->clickOnStraight.get();
    ASSERT_NE(tap, nullptr);
    // Eight taps fill the bar: four bring it to a half, and the eighth pays the reward and empties
    // it.
    for (int i = 0; i < 4; ++i) TapOn(*top, "clickOnStraight/root/button");
    EXPECT_FLOAT_EQ(tap->barFillImage->fillAmount(), 0.5f);
    for (int i = 0; i < 4; ++i) TapOn(*top, "clickOnStraight/root/button");
    EXPECT_EQ(service.taskRewards, 1);
    EXPECT_FLOAT_EQ(tap->barFillImage->fillAmount(), 0.0f);
    EXPECT_TRUE(Shown(*top, "clickOnStraight/root/TxtMoney")) << "the reward floats up";
    // With what was credited: the local service's fixed 0.10 yuan.
    const Transform* floating = top->transform().Find("clickOnStraight/root/TxtMoney");
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->gameObject().GetComponent<Text>()->text(), "+0.10元");
    EXPECT_EQ(data().ClickStraightRound, 1);

    // The round is set directly to skip the taps that would lead up to it. At 5, a tap brings up
    // the tips window and the mask instead of filling the bar.
    data().ClickStraightRound = 5;
    TapOn(*top, "clickOnStraight/root/button");
    auto* tips = Find<UIClickHbTips>();
    ASSERT_TRUE(tips && tips->gameObject().activeSelf());
    EXPECT_TRUE(Shown(*top, "clickOnStraight/root/BtnMask"));
    EXPECT_FALSE(Shown(*top, "clickOnStraight/root/HandTrans"));
    RunFor(0.5f);
    EXPECT_EQ(service.nativeAdShows, 1);
    TapOn(*tips, "content/ok");
    RunFor(0.5f);
    EXPECT_FALSE(tips->gameObject().activeSelf());
    EXPECT_EQ(service.nativeAdCloses, 1);
    RunFor(6.45f);  // 7.5 s since the tips opened
    EXPECT_NEAR(tap->maskImage->fillAmount(), 0.5f, 0.01f) << "the mask runs down over 15 s";
    // Takes the wait to about 15.1 s since the tips opened, just past the end of the mask, when
    // the hand returns.
    RunFor(7.6f);
    EXPECT_FALSE(Shown(*top, "clickOnStraight/root/BtnMask"));
    EXPECT_TRUE(Shown(*top, "clickOnStraight/root/HandTrans"));

    // From round 11 a tap asks for a video; the level waits for its answer.
    data().ClickStraightRound = 11;
    timerRun = true;
    // Holding the video's answer back leaves time to see the pause by itself; AnswerVideo then
    // brings the resume.
    service.answerVideosAtOnce = false;
    TakeCalls();
    TapOn(*top, "clickOnStraight/root/button");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"PauseGame(false)"});
    service.AnswerVideo();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ResumeGame"});
    EXPECT_EQ(data().ClickStraightRound, 0);

    // The limit itself counts as reached: 99 hides the button and 98.9 brings it back. Frames must
    // run after each change before the button follows.
    data().money = 99;
    Frames();
    EXPECT_FALSE(Shown(*top, "clickOnStraight/root"));
    data().money = 98.9f;
    Frames();
    EXPECT_TRUE(Shown(*top, "clickOnStraight/root"));
}

TEST_F(EconomyWindowsTest, HomeOpensTheSignInBoardAndTheQuestBoardWhichSendsThePlayerOnAndPays) {
    UIGameHome::realNameChecked = true;
    auto* home = manager->OpenWindow<UIGameHome>();
    home->Init();
    EXPECT_TRUE(home->buttonDailyTips->activeSelf());
    EXPECT_FALSE(home->buttonQuestTips->activeSelf());

    TapOn(*home, "daily");
    auto* daily = Find<UIDailyBoard>();
    ASSERT_TRUE(daily && daily->gameObject().activeSelf());
    RunFor(0.5f);
    EXPECT_EQ(LabelOf(*daily, "content/layout/day7/Text"), "第七天");
    EXPECT_FALSE(Shown(*daily, "content/layout/day1/Sign"));
    TapOn(*daily, "content/sign");
    CollectMoney();
    EXPECT_TRUE(Shown(*daily, "content/layout/day1/Sign"));
    EXPECT_FALSE(Shown(*daily, "content/layout/day2/Sign"));
    EXPECT_EQ(LabelOf(*daily, "content/sign"), "已签到");
    EXPECT_FALSE(daily->signButton->interactable());
    EXPECT_EQ(daily->signAmountText->text(), "当前已累计签到1天");
    TapOn(*daily, "content/sign");
    EXPECT_EQ(service.moneyVideoCalls, 1) << "signed today: no second video";
    TapOn(*daily, "content/close");
    RunFor(0.5f);
    EXPECT_FALSE(daily->gameObject().activeSelf());
    EXPECT_FALSE(home->buttonDailyTips->activeSelf());
    EXPECT_TRUE(home->buttonQuestTips->activeSelf()) << "the sign-in quest can be claimed";

    TapOn(*home, "quest");
    auto* quests = Find<UIQuestBoard>();
    ASSERT_TRUE(quests && quests->gameObject().activeSelf());
    RunFor(0.5f);
    Transform* layout = quests->layout.get();
    ASSERT_EQ(layout->childCount(), 6);
    std::vector<std::string> buttons;
    // Reads the buttons in cell order and writes "-" for a cell that is switched off. Cell 3, the
    // sign-in quest, is the one ready to claim after the sign-in above; the sixth cell is hidden.
    for (Transform* cell : layout->GetChildren())
        buttons.push_back(cell->gameObject().activeSelf() ? LabelOf(cell->gameObject().transform(), "Button") : "-");
    EXPECT_EQ(buttons, (std::vector<std::string>{"去完成", "去完成", "去完成", "领取", "去完成", "-"}));
    Transform* signCell = layout->GetChild(3);
    EXPECT_EQ(LabelOf(*signCell, "TextTitle"), "进行签到1次");
    EXPECT_EQ(LabelOf(*signCell, "TextProgress"), "1/1");
    EXPECT_TRUE(signCell->Find("Button")->gameObject().GetComponent<BhvSine>()->enabled()) << "a waiting reward pulses";

    TapAt(signCell->Find("Button"));
    CollectMoney();
    EXPECT_EQ(LabelOf(*signCell, "Button"), "已完成");
    EXPECT_EQ(signCell->Find("Button")->gameObject().GetComponent<UIFrameIndex>()->index(), 0);
    EXPECT_FALSE(signCell->Find("Button")->gameObject().GetComponent<BhvSine>()->enabled());
    EXPECT_EQ(data().questStep[3], 1);

    // Cell 4 still says "去完成", so its button leads to the task instead of paying a reward.
    TapAt(layout->GetChild(4)->Find("Button"));
    RunFor(0.5f);
    EXPECT_FALSE(quests->gameObject().activeSelf()) << "an unfinished quest closes the board";
    EXPECT_TRUE(Find<UIWithdraw>() && Find<UIWithdraw>()->gameObject().activeSelf())
        << "and sends the player to withdraw";
}

}  // namespace
}  // namespace screentest
