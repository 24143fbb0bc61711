/*
 * Checks the economy's record and the manager around it: the daily reset, loading damaged data,
 * sign-ins, quests, play time and the reward flows. Most tests write the live record or the stored
 * text, set the clock, call the manager and compare the record, the log and the recorded windows.
 * AutoInitData is the start-up path; it loads the record, runs the daily checks and follows the
 * service's money. Restart repeats it with just the store surviving, so what a test expects after
 * it must have been saved. The record is static and shared by all manager calls, so references to
 * it see later changes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/wechat/WeChatDataManager.h"
#include "engine/store/Json.h"
#include "support/CaseName.h"

using namespace NxaNative::RedPacket;
using economy_test::EconomyTest;
using NxaNative::Ads::RedpacketVideoType;

namespace {

// A record that played yesterday (4 March 2024): every daily counter in use.
RedpacketData YesterdaysRecord() {
    // Gives each daily counter a value that differs from its reset value, so a field the reset
    // forgets shows up in the comparison.
    RedpacketData d;
    // Local midnight in milliseconds divided by the milliseconds in a day gives the day number
    // that start-up compares with the current one.
    d.dataInitalDay = engine::WallClock::FromLocal(2024, 3, 4) / 86'400'000;
    d.hasDailySigned = true;
    d.todayPassLevel = 7;
    d.todayOpenRedpacket = 4;
    d.todayPlaySeconds = 900;
    d.todayRequestWithdraw = 1;
    d.todayBuyItem = 2;
    d.rollAmount = 3;
    d.countDownHbStamp = 123456;
    d.todayOpenCountDownHbNub = 5;
    d.isTodayFistCountDown = true;
    d.questStep = {2, 1, 1, 1, 0, 2};
    // Kept across days.
    d.rollHbCrash = 12.5f;
    d.phoneFrag = 33;
    d.redpacketCount = 2;
    d.dailyDay = 3;
    d.hasGetFirstBigRedpacket = true;
    d.ClickStraightRound = 8;
    d.hasClickOnStraight = true;
    return d;
}

// The day is a day of March 2024, and resets tells whether start-up at that time must clear the
// daily counters.
struct ResetCase {
    const char* name;
    int day, hour, minute;
    bool resets;
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class DailyResetTest : public EconomyTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(DailyResetTest, TheDayStartsAtThreeLocalTime) {
    const ResetCase& c = GetParam();
    // The record goes in as stored text and the clock is set before start-up, because AutoInitData
    // loads the one and judges it by the other.
    settings.Store().SetString(Manager::kStoreKey, engine::Json::ToJson(YesterdaysRecord()));
    SetClock(2024, 3, c.day, c.hour, c.minute);

    Manager::AutoInitData();

    const RedpacketData& d = data();
    // The log line is written when the counters are cleared, so it must appear in exactly the
    // cases that reset.
    EXPECT_EQ(log.Contains("记录清除"), c.resets);
    if (c.resets) {
        EXPECT_EQ(d.dataInitalDay, Manager::GetCurrentDay());
        EXPECT_FALSE(d.hasDailySigned);
        EXPECT_EQ(d.todayPassLevel, 0);
        EXPECT_EQ(d.todayOpenRedpacket, 0);
        EXPECT_EQ(d.todayPlaySeconds, 0);
        EXPECT_EQ(d.todayRequestWithdraw, 0);
        EXPECT_EQ(d.todayBuyItem, 0);
        // Spins go back to the full daily ten, not to zero like the other counters.
        EXPECT_EQ(d.rollAmount, 10);
        EXPECT_EQ(d.countDownHbStamp, 0);
        EXPECT_EQ(d.todayOpenCountDownHbNub, 0);
        EXPECT_FALSE(d.isTodayFistCountDown);
        EXPECT_EQ(d.questStep, (std::vector<int>{0, 0, 0, 0, 0, 0}));
        // The cleared record is what the store holds now.
        const auto stored = StoredRecord<RedpacketData>(Manager::kStoreKey);
        // Without this save, a restart later in the day would load the old counters and clear them
        // again, losing what was played in between.
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->rollAmount, 10);
        EXPECT_EQ(stored->dataInitalDay, d.dataInitalDay);
    } else {
        EXPECT_TRUE(d.hasDailySigned);
        EXPECT_EQ(d.todayPassLevel, 7);
        EXPECT_EQ(d.rollAmount, 3);
        EXPECT_EQ(d.questStep, (std::vector<int>{2, 1, 1, 1, 0, 2}));
    }
    // Never part of the daily reset.
    EXPECT_EQ(d.rollHbCrash, 12.5f);
    EXPECT_EQ(d.phoneFrag, 33);
    EXPECT_EQ(d.redpacketCount, 2);
    EXPECT_EQ(d.dailyDay, 3);
    EXPECT_TRUE(d.hasGetFirstBigRedpacket);
    EXPECT_EQ(d.ClickStraightRound, 8);
    EXPECT_TRUE(d.hasClickOnStraight);
}

// Two conditions are needed: a new day number and a local hour of at least three. The row "two
// days on 01:00" shows that this is not a day shifted by three hours: the record is two dates old,
// yet nothing is cleared until three o'clock.
INSTANTIATE_TEST_SUITE_P(
    Table, DailyResetTest,
    testing::Values(ResetCase{"same day late", 4, 23, 59, false}, ResetCase{"next day 02:59", 5, 2, 59, false},
                    ResetCase{"next day 03:00", 5, 3, 0, true}, ResetCase{"next day evening", 5, 20, 0, true},
                    ResetCase{"two days on 01:00", 6, 1, 0, false}, ResetCase{"two days on 03:01", 6, 3, 1, true}),
    testsupport::ReadableName());

// This test shares the parameterised fixture but has no parameter of its own, so it must not call
// GetParam().
TEST_F(DailyResetTest, RunsOncePerDayHoweverOftenTheGameStarts) {
    settings.Store().SetString(Manager::kStoreKey, engine::Json::ToJson(YesterdaysRecord()));
    SetClock(2024, 3, 5, 2, 59);
    Restart();
    EXPECT_FALSE(log.Contains("记录清除"));

    SetClock(2024, 3, 5, 3, 0);
    Restart();
    data().todayPassLevel = 4;  // today's play after the reset
    manager().SaveData();

    // The value 4 can come only from the store now, and the log has collected entries across all
    // three starts, so the count below covers the whole day.
    SetClock(2024, 3, 5, 21, 30);
    Restart();
    int resets = 0;
    for (const auto& entry : log.entries()) resets += entry.text == "记录清除";
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(data().todayPassLevel, 4);
}

TEST_F(EconomyTest, StartUpTakesTheServiceTotalsAndFollowsItsChanges) {
    // The service holds its grant before anyone listens, so start-up has to fetch the total and
    // replace the 99 in the record.
    service.GetRedpacket(nullptr);  // 66 before the economy starts
    data().money = 99.0f;
    Manager::AutoInitData();
    EXPECT_EQ(data().money, 66.0f);

    service.GetTaskRewardA();
    EXPECT_FLOAT_EQ(data().money, 66.1f);
    // A second start-up does not subscribe twice (the record would still be right, but the
    // subscription list would grow with every start).
    Manager::AutoInitData();
    // Wiping the field shows that a change carries the service's total and not a difference: the
    // next reward gives 66.2, where adding would give 0.1.
    data().money = 0.0f;
    service.GetTaskRewardA();
    EXPECT_FLOAT_EQ(data().money, 66.2f);
}

TEST_F(EconomyTest, StartUpTakesTheWithdrawTasksWhenTheServiceSendsThem) {
    // The mission list is static and outlives a test, so it is emptied here and again at the end.
    NxaNative::Ads::WeChatDataManager::withDrawMissionData = {};
    service.todayAlreadyTx = true;
    service.taskStateJson = R"({"datas":[{"CurMoney":30,"NeedCount":2,"Status":1,"TaskType":4,"TotalCount":5}]})";
    Manager::AutoInitData();
    EXPECT_TRUE(data().isTodayAlreadyTx);
    const auto& missions = NxaNative::Ads::WeChatDataManager::withDrawMissionData.datas;
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0].CurMoney, 30);
    EXPECT_EQ(missions[0].TotalCount, 5);

    // An answer that is not a task list leaves the list alone.
    service.taskStateJson = R"({"datas":"none"})";
    Manager::AutoInitData();
    // Here the JSON is valid but the member has the wrong type; the next answer is not JSON at
    // all. Both must keep the one mission loaded before.
    EXPECT_EQ(NxaNative::Ads::WeChatDataManager::withDrawMissionData.datas.size(), 1u);
    service.taskStateJson = "[garbage";
    Manager::AutoInitData();
    EXPECT_EQ(NxaNative::Ads::WeChatDataManager::withDrawMissionData.datas.size(), 1u);
    NxaNative::Ads::WeChatDataManager::withDrawMissionData = {};
}

TEST_F(EconomyTest, CorruptStoredRecordIsLoggedAndTheRecordLeftAsItWas) {
    // The text breaks off after a complete rollAmount of 4. The check for 7 below proves that
    // loading is all or nothing for unreadable text, with no member taken over from the part
    // before the break.
    settings.Store().SetString(Manager::kStoreKey, "{\"rollAmount\": 4, \"phoneFrag\"");
    data().rollAmount = 7;
    data().phoneFrag = 12;
    manager().LoadData();
    EXPECT_EQ(data().rollAmount, 7);
    EXPECT_EQ(data().phoneFrag, 12);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    // Nothing was written over the stored text either.
    EXPECT_EQ(settings.Store().GetString(Manager::kStoreKey), "{\"rollAmount\": 4, \"phoneFrag\"");
}

TEST_F(EconomyTest, StoredRecordWithBadMembersKeepsWhatItCanAndFitsTheQuestSteps) {
    settings.Store().SetString(Manager::kStoreKey,
                               R"({"rollAmount":"many","phoneFrag":40,"dailyDay":2,"questStep":[1,1]})");
    // A value unlike the default of 10 shows where the fallback comes from: loading starts from a
    // new record, not from the one in memory.
    data().rollAmount = 2;
    manager().LoadData();
    EXPECT_EQ(data().rollAmount, 10);  // wrong type: the new record's value
    EXPECT_EQ(data().phoneFrag, 40);
    EXPECT_EQ(data().dailyDay, 2);
    // The two stored steps stay and the missing four are filled with zeros, since the quest lists
    // need an entry for each of the six quests.
    EXPECT_EQ(data().questStep, (std::vector<int>{1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(log.ContainsPart("questStep did not hold one entry per quest"));
    // The quest lists have an entry per quest again.
    EXPECT_EQ(manager().GetQuestTotalList().size(), 6u);
    EXPECT_EQ(manager().GetQuestValueList().size(), 6u);
}

TEST_F(EconomyTest, SevenSignInsThenTheCycleStartsOver) {
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        SetClock(2024, 3, day, 9);
        // Each pass is a new day, so start-up clears hasDailySigned while dailyDay carries over
        // from the store.
        Restart();
        EXPECT_TRUE(manager().CanDailySign());
        EXPECT_TRUE(manager().SignDaily());
        // This has to be read before the second attempt, because on day seven the refused call
        // already sets dailyDay back to 0.
        EXPECT_EQ(data().dailyDay, day);
        EXPECT_TRUE(data().hasDailySigned);
        EXPECT_FALSE(manager().SignDaily());  // once a day
    }
    // The check inside the refused second sign-in of day seven already started a new cycle;
    // the stored record holds 7 until the next check.
    EXPECT_EQ(data().dailyDay, 0);
    SetClock(2024, 3, 7, 22);
    Restart();
    EXPECT_EQ(data().dailyDay, 0);  // start-up runs the check
    // The new cycle has begun, but day seven is still marked as signed, so the first sign-in of
    // the next cycle waits for the next daily reset.
    EXPECT_FALSE(manager().CanDailySign());

    SetClock(2024, 3, 8, 9);
    Restart();
    EXPECT_EQ(data().dailyDay, 0);
    EXPECT_TRUE(manager().SignDaily());
    EXPECT_EQ(data().dailyDay, 1);
    const auto stored = StoredRecord<RedpacketData>(Manager::kStoreKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->dailyDay, 1);
    EXPECT_TRUE(stored->hasDailySigned);
}

TEST_F(EconomyTest, RecordsFromElsewhereWithACurrentDayWaitForTheNextDay) {
    // A currentDay equal to today blocks the sign-in even though hasDailySigned is not set.
    data().currentDay = Manager::GetCurrentDay();
    EXPECT_FALSE(manager().CanDailySign());
    data().currentDay = Manager::GetCurrentDay() - 1;
    EXPECT_TRUE(manager().CanDailySign());
    // The date is still the fifth and currentDay is still yesterday's, so the refusal now comes
    // from the hour before three.
    SetClock(2024, 3, 5, 2, 30);
    EXPECT_FALSE(manager().CanDailySign());
}

// The vectors are indexed by quest id. Quest 0 counts minutes played, 1 levels passed, 2
// redpackets opened, 3 the sign-in and 5 items bought; quest 4 has a value of 0 in all the rows.
struct QuestCase {
    const char* name;
    int playSeconds, passLevel, openRedpacket, buyItem;
    bool signed_;
    std::vector<int> steps;
    std::vector<int> values, totals;
    bool tips;
};

void PrintTo(const QuestCase& c, std::ostream* os) { *os << c.name; }

class QuestListTest : public EconomyTest, public testing::WithParamInterface<QuestCase> {};

TEST_P(QuestListTest, ValuesTargetsAndTips) {
    const QuestCase& c = GetParam();
    RedpacketData& d = data();
    d.todayPlaySeconds = c.playSeconds;
    d.todayPassLevel = c.passLevel;
    d.todayOpenRedpacket = c.openRedpacket;
    d.todayBuyItem = c.buyItem;
    d.hasDailySigned = c.signed_;
    // The step is the number of rewards already claimed, and it selects the next target in totals.
    d.questStep = c.steps;
    EXPECT_EQ(manager().GetQuestValueList(), c.values);
    EXPECT_EQ(manager().GetQuestTotalList(), c.totals);
    EXPECT_EQ(manager().CheckQuestTips(), c.tips);
}

// Minutes are whole: 299 s give 4 and miss the target of 5, while 305 s give 5 and raise the tip.
// A tip needs a reached target with an unclaimed step. In the last row 66 minutes exceed 60 and
// the other values are high as well, yet no tip shows, because a finished quest keeps its last
// target and has nothing left to claim.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestListTest,
    testing::Values(
        QuestCase{"fresh day", 0, 0, 0, 0, false, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {5, 5, 3, 1, 1, 1}, false},
        QuestCase{
            "299 seconds", 299, 0, 0, 0, false, {0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, {5, 5, 3, 1, 1, 1}, false},
        QuestCase{"305 seconds", 305, 0, 0, 0, false, {0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}, {5, 5, 3, 1, 1, 1}, true},
        QuestCase{
            "hidden quest 5", 0, 0, 0, 1, false, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}, {5, 5, 3, 1, 1, 1}, true},
        QuestCase{
            "signed, claimed", 0, 0, 0, 0, true, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, {5, 5, 3, 1, 1, 1}, false},
        QuestCase{
            "signed, not claimed", 0, 0, 0, 0, true, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}, {5, 5, 3, 1, 1, 1}, true},
        QuestCase{"middle steps",
                  1000,
                  12,
                  7,
                  3,
                  false,
                  {2, 2, 2, 0, 0, 2},
                  {16, 12, 7, 0, 0, 3},
                  {15, 15, 9, 1, 1, 3},
                  true},
        QuestCase{"every step claimed",
                  4000,
                  40,
                  30,
                  9,
                  true,
                  {6, 6, 6, 1, 2, 6},
                  {66, 40, 30, 1, 0, 9},
                  {60, 30, 18, 1, 2, 6},
                  false}),
    testsupport::ReadableName());

TEST_F(EconomyTest, ClaimingWalksTheLadderOneStepAtATime) {
    data().todayPassLevel = 12;
    EXPECT_TRUE(manager().CompleteQuest(1));   // 5
    // One call claims one step even if the progress covers several: 12 levels pay for targets 5
    // and 10 in two calls, and the third stops at 15.
    EXPECT_TRUE(manager().CompleteQuest(1));   // 10
    EXPECT_FALSE(manager().CompleteQuest(1));  // 15 not reached
    EXPECT_EQ(data().GetQuestStep(1), 2);
    EXPECT_EQ(manager().GetQuestTotalList()[1], 15);
    EXPECT_FALSE(manager().IsCompleteQuest(1));

    // The sign-in quest has one step; its target stays 1 once claimed.
    data().hasDailySigned = true;
    EXPECT_TRUE(manager().CompleteQuest(3));
    EXPECT_EQ(manager().GetQuestTotalList()[3], 1);
    // Complete means that the value has reached the target, not that a reward is waiting. After
    // the last claim this stays true while CompleteQuest refuses.
    EXPECT_TRUE(manager().IsCompleteQuest(3));
    EXPECT_FALSE(manager().CompleteQuest(3));
    EXPECT_EQ(data().GetQuestStep(3), 1);

    // Not a quest: refused and logged, nothing indexed.
    EXPECT_FALSE(manager().CompleteQuest(6));
    EXPECT_FALSE(manager().CompleteQuest(-1));
    EXPECT_FALSE(manager().IsCompleteQuest(6));
    EXPECT_TRUE(log.ContainsPart("no quest with id 6"));
}

TEST_F(EconomyTest, SetupAdsCallsTheServiceOnce) {
    manager().SetupAds();
    manager().SetupAds();
    EXPECT_EQ(service.setupAdsCalls, 1);
    EXPECT_TRUE(manager().hasSetupAds);
}

TEST_F(EconomyTest, NowTimeText) {
    SetClock(2024, 3, 5, 7, 8, 9);
    // Fields are padded to two digits, five spaces separate date and time, and one space ends the
    // text.
    EXPECT_EQ(Manager::GetNowTime(), "2024-03-05     07:08:09 ");
    SetClock(1999, 12, 31, 23, 59, 58);
    EXPECT_EQ(Manager::GetNowTime(), "1999-12-31     23:59:58 ");
}

TEST_F(EconomyTest, TimeFunctionsReadTheSetClock) {
    SetClock(2024, 3, 5, 10);
    const std::int64_t stamp = Manager::GetTimeStamp();
    EXPECT_EQ(stamp, engine::WallClock::FromLocal(2024, 3, 5, 10));
    // The day number counts from 1 January 1970, and 5 March 2024 is day 19787.
    EXPECT_EQ(Manager::GetCurrentDay(), 19787);
    engine::WallClock::Advance(61'999);
    // 61,999 ms are 61 whole seconds; the remaining 999 ms are dropped, not rounded up.
    EXPECT_EQ(Manager::GetStampAmongSeconds(stamp), 61);
}

TEST_F(EconomyTest, StopwatchesAndTodaysPlayTime) {
    // A tag that was never started reads as zero instead of a time since the epoch.
    EXPECT_EQ(manager().EndRecord("never"), 0);
    manager().StartRecord("game");
    engine::WallClock::Advance(12'600);
    EXPECT_EQ(manager().EndRecord("game"), 12'600);
    EXPECT_TRUE(log.Contains("游戏时长12.6"));
    // Seconds are rounded here, so 12.6 s are added as 13.
    EXPECT_EQ(data().todayPlaySeconds, 13);
    // The start stays: the next reading counts from it again.
    engine::WallClock::Advance(1'000);
    EXPECT_EQ(manager().EndRecord("game"), 13'600);
    // The second reading covers 13.6 s from the same start, rounds to 14 and is added to the 13
    // already there, which makes 27. Ending the same tag twice therefore counts the shared stretch
    // twice.
    EXPECT_EQ(data().todayPlaySeconds, 27);
    // Other tags only measure.
    manager().StartRecord("level");
    engine::WallClock::Advance(5'000);
    EXPECT_EQ(manager().EndRecord("level"), 5'000);
    EXPECT_EQ(data().todayPlaySeconds, 27);
    // A clock turned back takes nothing away.
    manager().StartRecord("game");
    engine::WallClock::Advance(-60'000);
    manager().EndRecord("game");
    EXPECT_EQ(data().todayPlaySeconds, 27);
}

TEST_F(EconomyTest, VideoCashFlowOpensTheMoneyWindowAndAnswersAfterCollection) {
    // The amounts 30 and 0.75 are exact in binary, so the window's figures can be compared without
    // a tolerance.
    service.SetTotal(30.0f);
    service.moneyVideoAmount = 0.75f;
    std::vector<bool> answers;
    int succeeded = 0;
    manager().ShowMoneyVideo([&](bool ok) { answers.push_back(ok); }, [&] { ++succeeded; }, false);

    EXPECT_EQ(service.moneyVideoTypes, (std::vector{RedpacketVideoType::GetMoneyDirect}));
    // The success callback fires as soon as the video pays, while the answer callback waits until
    // the money window is collected.
    EXPECT_EQ(succeeded, 1);
    ASSERT_EQ(windows->moneyWindows.size(), 1u);
    EXPECT_EQ(windows->moneyWindows[0].current, 0.75f);
    EXPECT_EQ(windows->moneyWindows[0].total, 30.75f);
    EXPECT_TRUE(windows->moneyWindows[0].showCardAd);
    EXPECT_TRUE(answers.empty());  // not before the window is collected
    windows->CollectMoney();
    EXPECT_EQ(answers, (std::vector<bool>{true}));

    // Both callbacks may be null. The last argument selects the video type reported to the
    // service.
    manager().ShowMoneyVideo(nullptr, nullptr, true);
    EXPECT_EQ(service.moneyVideoTypes.back(), RedpacketVideoType::FromRedpacket);
}

TEST_F(EconomyTest, FailedVideoAnswersFalseAndOpensNothing) {
    service.moneyVideoSucceeds = false;
    std::vector<bool> answers;
    int succeeded = 0;
    manager().ShowMoneyVideo([&](bool ok) { answers.push_back(ok); }, [&] { ++succeeded; }, true);
    // No window opens after a failure, so the answer has to come at once or the caller would wait
    // for good.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(windows->opened.empty());
}

TEST_F(EconomyTest, VideoWithoutAMoneyWindowWarnsAndStillAnswers) {
    windows->canOpen = false;
    std::vector<bool> answers;
    manager().ShowMoneyVideo([&](bool ok) { answers.push_back(ok); }, nullptr, false);
    // The video paid; a caller waiting for the window (a paused level) goes on.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "需要配置 UIGetMoney 窗口显示获得红包数量"));
}

TEST_F(EconomyTest, FreeCashFlowShowsTheServicesGrant) {
    // The local service's first grant, as a fresh run gives it.
    NxaNative::RedPacket::RewardService::Install(nullptr);
    NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
    // Start-up must follow the change of service, so that the money subscription checked below
    // belongs to the local one.
    Manager::AutoInitData();
    int opened = 0, closed = 0;
    manager().ShowMoneyGet([&] { ++closed; }, [&] { ++opened; }, false);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(windows->moneyWindows.size(), 1u);
    EXPECT_EQ(windows->moneyWindows[0].current, 66.0f);
    EXPECT_EQ(windows->moneyWindows[0].total, 66.0f);
    EXPECT_FALSE(windows->moneyWindows[0].showCardAd);
    EXPECT_EQ(data().money, 66.0f);  // through the money-change subscription
    windows->CollectMoney();
    EXPECT_EQ(closed, 1);
    // The singleton now holds 66, which must not carry over into another test.
    NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
}

TEST_F(EconomyTest, RedpacketOfferOpensTheWindowOrAnswersFalse) {
    std::vector<bool> answers;
    manager().ShowRedpacket([&](bool ok) { answers.push_back(ok); }, "新人红包", false);
    ASSERT_EQ(windows->redpacketWindows.size(), 1u);
    EXPECT_EQ(windows->redpacketWindows[0].name, "新人红包");
    EXPECT_FALSE(windows->redpacketWindows[0].isFree);
    // While the window is open the answer belongs to it, so the manager must stay silent.
    EXPECT_TRUE(answers.empty());

    windows->canOpen = false;
    manager().ShowRedpacket([&](bool ok) { answers.push_back(ok); }, "免费红包", true);
    // An offer that cannot be shown has paid nothing and answers false, unlike the cash video
    // above, which answers true without its window because the money was already credited.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

TEST_F(EconomyTest, BoardsOpenThroughTheWindowLayer) {
    int closedWithdraw = 0;
    manager().ShowDailyBoard();
    manager().ShowQuestBoard();
    manager().ShowWithdraw([&] { ++closedWithdraw; });
    manager().ShowDrawPhone(nullptr);
    EXPECT_EQ(windows->opened, (std::vector<std::string>{"UIDailyBoard", "UIQuestBoard", "UIWithdraw", "UIRollWnd"}));
    // Withdraw and draw phone both hand on a close callback, and the null one counts too; index 0
    // is the withdraw window because it was opened first.
    ASSERT_EQ(windows->closeCallbacks.size(), 2u);
    windows->closeCallbacks[0]();
    EXPECT_EQ(closedWithdraw, 1);
}

}  // namespace
