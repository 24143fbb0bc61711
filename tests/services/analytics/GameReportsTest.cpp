// The events the reward windows report to analytics, heard through the analytics accessor as the
// player opens and uses each window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/EconomyFixture.h"
#include "economy/lottery/RollWndLogic.h"
#include "economy/topbar/ClickOnStraight.h"
#include "economy/topbar/CountDownHbCtrl.h"
#include "economy/windows/DailyBoardLogic.h"
#include "economy/windows/GetRedpacketLogic.h"
#include "economy/windows/QuestBoardLogic.h"
#include "economy/windows/WithdrawLogic.h"
#include "engine/core/GameObject.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "support/HeardReports.h"

using namespace NxaNative::RedPacket;
using NxaNative::Analytics::AnalyticsWrapper;

namespace {

// Puts a recording analytics service in place for each test, on top of the economy set up by the
// base fixture.
class GameReportsTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Manager::AutoInitData();
        // Only the owning pointer moves; the recorder stays at its address, so the reference taken
        // from it remains valid.
        AnalyticsWrapper::Install(std::move(ownReports_));
    }
    void TearDown() override {
        // Takes the recorder out before the economy is torn down, so nothing reported during that
        // step reaches it. The reference must not be used after this.
        AnalyticsWrapper::Install(nullptr);
        EconomyTest::TearDown();
    }
    template <class T>
    static T& Window() {
        // All windows get the same object name, by which the loop below finds and destroys them.
        return engine::GameObject::Create("window")->AddComponent<T>();
    }

    // Has to be declared before the reference, which is initialised from it; members are built in
    // order of declaration.
    std::unique_ptr<HeardReports> ownReports_ = std::make_unique<HeardReports>();
    HeardReports& reports = *ownReports_;  // heard from SetUp to TearDown, which owns it
};

TEST_F(GameReportsTest, EachRewardWindowReportsItsEventsByKey) {
    // The play step acts as the player, and the heard list is the full record expected from it.
    struct Case {
        const char* window;
        std::function<void()> play;
        std::vector<std::string> heard;
    };
    // The cases share one fixture and one economy, so a later case sees whatever an earlier one
    // changed. Keep this in mind when adding or reordering them; the rapid taps, for instance,
    // count on being the first cycle.
    const Case cases[] = {
        {"daily board",
         [] {
             DailyBoardLogic board;
             board.Init();
             board.OnButtonDown("sign");
         },
         {"Report meiriqiandao", "Report qiandao"}},
        {"quest board", [] { QuestBoardLogic().Init(); }, {"Report renwu"}},
        {"withdraw", [] { WithdrawLogic().Init(nullptr); }, {"Report tixian"}},
        {"lottery",
         [] {
             auto& roll = Window<RollWndLogic>();
             roll.Init(nullptr);
             roll.OnClickLottery();
         },
         {"Report zhuanpan", "Report Choujiang"}},
        {"red packet opened after its video",
         [this] {
             auto& packet = Window<GetRedpacketLogic>();
             packet.Init(nullptr, "", false);
             packet.OnClickOpenHB();
             windows->CollectMoney();
         },
         {"Report openhb"}},
        {"red packet declined",
         [] {
             auto& packet = Window<GetRedpacketLogic>();
             packet.Init(nullptr, "", false);
             packet.OnClickX();
         },
         {"Report closehb"}},
        // The once-only keys are asked for at every tap; the service keeps the first.
        {"online red packet button",
         [] {
             auto& button = Window<CountDownHbCtrl>();
             button.Init();
             button.OnClickBtn();
             button.OnClickBtn();
         },
         {"ReportOnce zaixianhb", "ReportOnce zaixianhb"}},
        {"rapid taps through a first paid cycle",
         [] {
             auto& button = Window<ClickOnStraight>();
             button.Init();
             // Taps exactly one full cycle, taking its length from the button, so the loop follows
             // a changed Fillweight.
             for (int i = 0; i < button.Fillweight; ++i) button.OnClick();
         },
         {"ReportOnce liandianhb", "ReportOnce yifenhb"}},
    };
    for (const Case& c : cases) {
        // Drops what earlier cases reported, since the comparison covers the whole list.
        reports.heard.clear();
        c.play();
        // Comparing whole lists makes an extra, missing or reordered event fail too.
        EXPECT_EQ(reports.heard, c.heard) << c.window;
        // Destroyed at once, so that the next case's Find cannot meet this window. Cases that made
        // no window object find nothing here.
        if (auto* leftover = engine::GameObject::Find("window")) engine::DestroyImmediate(leftover);
    }
}

}  // namespace
