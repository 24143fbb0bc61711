/*
 * Tests the logic behind the daily sign-in board and the quest board without real windows, by
 * calling their handlers and reading back the fields a view would show. A claim takes two steps:
 * the tap asks the scripted service for a cash video, whose answer opens a recorded money window,
 * and only CollectMoney then completes the claim. Progress is written into the shared record
 * before Init, which fills the cells from it. Where saving matters, the tests read the settings
 * store as well as the record in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/windows/DailyBoardLogic.h"
#include "economy/windows/QuestBoardLogic.h"
#include "engine/store/Json.h"

using namespace NxaNative::RedPacket;
using economy_test::EconomyTest;

namespace {

class DailyBoardTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Follows the base set-up, which has by then blanked the record and installed the scripted
        // service.
        Manager::AutoInitData();
        // Stands in for the closing animation. It only counts, so the board stays usable after a
        // close.
        board.playClose = [this] { ++closings; };
    }

    // Flattens the cells to one flag per day, so a whole week can be compared at once.
    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (const auto& day : board.days) ticks.push_back(day.signShown);
        return ticks;
    }

    DailyBoardLogic board;
    int closings = 0;
};

TEST_F(DailyBoardTest, DayCellsAndTheSignButton) {
    // Three days are already signed, so cells 0 to 2 are ticked and cell 3 is the one today's
    // sign-in will tick.
    data().dailyDay = 3;
    board.Init();
    const char* names[] = {"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(board.days[i].text, names[i]);
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(board.signButtonText, "点击签到");
    EXPECT_TRUE(board.signButtonInteractable);
    EXPECT_TRUE(board.signPulse);
    EXPECT_FALSE(board.signEffect);
    EXPECT_EQ(board.signAmountText, "当前已累计签到3天");

    // The scripted service answers within this call, yet the day stays unsigned because the money
    // window is still open.
    board.OnButtonDown("sign");
    EXPECT_EQ(service.moneyVideoTypes.size(), 1u);
    // Signed once the video's money window was collected.
    EXPECT_FALSE(data().hasDailySigned);
    // Runs the window's close callback, which signs the day: the count goes from 3 to 4 and the
    // fourth tick appears.
    windows->CollectMoney();
    EXPECT_TRUE(data().hasDailySigned);
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true, true, false, false, false}));
    EXPECT_EQ(board.signButtonText, "已签到");
    EXPECT_FALSE(board.signButtonInteractable);
    EXPECT_FALSE(board.signPulse);
    EXPECT_TRUE(board.signEffect);
    EXPECT_EQ(board.signAmountText, "当前已累计签到4天");

    // Signed today: the button asks for no second video.
    board.OnButtonDown("sign");
    EXPECT_EQ(service.moneyVideoTypes.size(), 1u);
}

TEST_F(DailyBoardTest, FailedVideoLeavesTheDayUnsigned) {
    // The service now answers with no money, so no money window opens and nothing is left to
    // collect.
    service.moneyVideoSucceeds = false;
    board.Init();
    board.OnButtonDown("sign");
    EXPECT_FALSE(data().hasDailySigned);
    EXPECT_EQ(data().dailyDay, 0);
    EXPECT_EQ(board.signButtonText, "点击签到");
    // Searches the raw JSON, so this holds both when no record was stored and when one was stored
    // with the flag false.
    EXPECT_FALSE(settings.Store().GetString(Manager::kStoreKey).find("\"hasDailySigned\":true") != std::string::npos);
}

TEST_F(DailyBoardTest, AfterTheSeventhAllTicksShowUntilTheNextCheck) {
    // Signing takes the count from 6 to 7, which ticks every cell. The wrap to 0 comes with
    // CanDailySign and not with the claim, so the full week stays visible until then.
    data().dailyDay = 6;
    board.Init();
    board.OnButtonDown("sign");
    windows->CollectMoney();
    EXPECT_EQ(Ticks(), std::vector<bool>(7, true));
    // The home screen's refresh runs the sign-in check.
    manager().CanDailySign();
    // The board keeps what it last painted, so the new count shows only after a refresh.
    board.Refresh();
    EXPECT_EQ(Ticks(), std::vector<bool>(7, false));
    EXPECT_EQ(board.signAmountText, "当前已累计签到0天");
}

TEST_F(DailyBoardTest, CloseRaisesOnWindowClose) {
    int* windowCloses = CountEvent("OnWindowClose");
    board.Init();
    board.OnButtonDown("close");
    EXPECT_EQ(*windowCloses, 1);
    EXPECT_EQ(closings, 1);
}

class QuestBoardTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Manager::AutoInitData();
        board.playClose = [this] { ++closings; };
    }

    // The raw text lets a test notice a change in any stored field.
    std::string Stored() { return settings.Store().GetString(Manager::kStoreKey); }

    QuestBoardLogic board;
    int closings = 0;
};

TEST_F(QuestBoardTest, FiveCellsShowAndEachTellsItsState) {
    int* refreshes = CountEvent("OnQuestRefresh");
    // Quest 0 counts whole minutes: 305 s is 5 min 5 s, shown as 5/5 with a full bar. Quest 1 has
    // 2 of 5 levels, which fills 0.4 of its bar.
    data().todayPlaySeconds = 305;
    data().todayPassLevel = 2;
    data().todayBuyItem = 3;  // counts, but quest 5 has no visible cell
    board.Init();
    ASSERT_EQ(board.cells.size(), 6u);
    int shown = 0;
    // Adds the flags as 0 or 1, which gives the number of visible cells.
    for (const auto& cell : board.cells) shown += cell.shown;
    EXPECT_EQ(shown, 5);
    EXPECT_FALSE(board.cells[5].shown);
    EXPECT_EQ(*refreshes, 1);

    const auto& online = board.cells[0];
    EXPECT_EQ(online.title, "累计在线5分钟");
    EXPECT_EQ(online.progress, "5/5");
    EXPECT_EQ(online.reward, "奖励:现金红包");
    EXPECT_FLOAT_EQ(online.fill, 1.0f);
    EXPECT_TRUE(online.claimable);
    EXPECT_EQ(online.buttonFrame, 1);
    EXPECT_EQ(online.buttonText, "领取");
    EXPECT_TRUE(online.pulse);

    const auto& levels = board.cells[1];
    EXPECT_EQ(levels.title, "累计通关5关");
    EXPECT_EQ(levels.progress, "2/5");
    EXPECT_FLOAT_EQ(levels.fill, 0.4f);
    EXPECT_FALSE(levels.claimable);
    EXPECT_EQ(levels.buttonFrame, 0);
    EXPECT_EQ(levels.buttonText, "去完成");
    EXPECT_FALSE(levels.pulse);
}

TEST_F(QuestBoardTest, UnfinishedQuestsSendThePlayerToDoThem) {
    board.Init();
    // An unreached quest asks for no video. The tap closes the board and, for this quest, opens
    // the window where it can be done.
    board.OnTouchCell(3);  // sign in
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"UIDailyBoard"}));
    EXPECT_EQ(windows->sounds, (std::vector<std::string>{"click", "click"}));

    board.OnTouchCell(4);  // withdraw
    EXPECT_EQ(windows->opened.back(), "UIWithdraw");
    board.OnTouchCell(1);  // levels: only closes
    EXPECT_EQ(windows->opened.size(), 2u);
    // One closing for each of the three taps, though only two of them opened a window.
    EXPECT_EQ(closings, 3);
    EXPECT_EQ(service.moneyVideoCalls, 0);
}

TEST_F(QuestBoardTest, ClaimingTheSignInQuestEndsIt) {
    // Being signed in today is what makes quest 3 claimable.
    data().hasDailySigned = true;
    board.Init();
    EXPECT_EQ(board.cells[3].buttonText, "领取");
    board.OnTouchCell(3);
    EXPECT_EQ(service.moneyVideoCalls, 1);
    windows->CollectMoney();
    // The quest has a single step, so step 1 means it is finished. Its progress still reads 1/1.
    EXPECT_EQ(data().GetQuestStep(3), 1);
    EXPECT_EQ(board.cells[3].buttonText, "已完成");
    EXPECT_FALSE(board.cells[3].pulse);
    EXPECT_EQ(board.cells[3].progress, "1/1");

    // Done: a tap changes and saves nothing.
    board.OnDisable();
    // OnDisable has just saved, so this text is the baseline for the comparison below.
    const std::string before = Stored();
    // Changed in memory only. If the tap saved the record, the 9 would reach the store and the two
    // texts would differ.
    data().todayPassLevel = 9;
    // Registered after the claim, so it counts only what the next tap raises.
    int* refreshes = CountEvent("OnQuestRefresh");
    board.OnTouchCell(3);
    EXPECT_EQ(service.moneyVideoCalls, 1);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(*refreshes, 0);
}

TEST_F(QuestBoardTest, ClaimsWalkTheLadderAndSaveWhenTheBoardCloses) {
    // Seven opened red packets cover the first step and the second at 6, but not the third at 9.
    // Two claims therefore succeed in a row and the cell ends at 7/9.
    data().todayOpenRedpacket = 7;
    board.Init();
    board.OnTouchCell(2);
    windows->CollectMoney();
    EXPECT_EQ(board.cells[2].title, "累积打开6个红包");
    EXPECT_EQ(board.cells[2].buttonText, "领取");
    board.OnTouchCell(2);
    windows->CollectMoney();
    EXPECT_EQ(board.cells[2].title, "累积打开9个红包");
    EXPECT_EQ(board.cells[2].progress, "7/9");
    EXPECT_EQ(board.cells[2].buttonText, "去完成");

    board.Close();
    board.OnDisable();
    const auto stored = StoredRecord<RedpacketData>(Manager::kStoreKey);
    ASSERT_TRUE(stored.has_value());
    // Two claims leave the quest at step 2, read here from the store and not from memory.
    EXPECT_EQ(stored->questStep[2], 2);
}

TEST_F(QuestBoardTest, ARefusedClaimIsLogged) {
    data().todayOpenRedpacket = 3;
    board.Init();
    board.OnTouchCell(2);
    // The claim checks the progress again when the money window closes. With the count back at 0
    // it is refused and the step does not move.
    data().todayOpenRedpacket = 0;  // no longer reached when the video ends
    windows->CollectMoney();
    EXPECT_TRUE(log.Contains("已经无法领取奖励了"));
    EXPECT_EQ(data().GetQuestStep(2), 0);
}

TEST_F(QuestBoardTest, FailedClaimVideoChangesNothing) {
    service.moneyVideoSucceeds = false;
    // Five levels reach quest 1, so the tap asks for a video. When that fails the quest stays
    // claimable and can be tried again.
    data().todayPassLevel = 5;
    board.Init();
    board.OnTouchCell(1);
    EXPECT_EQ(data().GetQuestStep(1), 0);
    EXPECT_EQ(board.cells[1].buttonText, "领取");
}

TEST_F(QuestBoardTest, TapOnANonCellIsIgnored) {
    board.Init();
    // There are six cells, so 6 is the first index past the end and -1 lies before the start.
    board.OnTouchCell(6);
    board.OnTouchCell(-1);
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(log.ContainsPart("no quest cell 6"));
}

}  // namespace
