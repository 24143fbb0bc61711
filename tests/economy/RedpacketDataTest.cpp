/*
 * Pins down the parts of the economy that are plain data: the JSON text and defaults of the saved
 * record, the fitting of its quest steps, the quest table, and the lottery's prize values and
 * weight tables. No window, service or clock takes part, so the tests need no fixture. The lottery
 * tables are static and stay filled for the whole process, which is why Init has to bear being
 * called again.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "economy/data/LotteryData.h"
#include "economy/data/RedpacketConfig.h"
#include "economy/data/RedpacketData.h"
#include "engine/store/Json.h"

using namespace NxaNative::RedPacket;

namespace {

// Member names are the keys of the stored text, odd spellings such as dataInitalDay included.
// Renaming, moving or adding a member, or changing a default, alters this string and so the form
// in which records are kept.
TEST(RedpacketDataTest, NewRecordIsWrittenWithEveryMemberInDeclarationOrder) {
    // The stored form other installs already hold: names, order and defaults.
    EXPECT_EQ(engine::Json::ToJson(RedpacketData{}),
              R"({"rollHbCrash":0.0,"phoneFrag":0,"redpacketCount":0,"rollAmount":10,"money":0.0,"coins":0,)"
              R"("dailyDay":0,"hasDailySigned":false,"firstOpenGameRedpacket":false,)"
              R"("hasGetFirstBigRedpacket":false,"currentDay":0,"dataInitalDay":0,"todayPlaySeconds":0,)"
              R"("todayPassLevel":0,"todayOpenRedpacket":0,"todayBuyItem":0,"todayRequestWithdraw":0,)"
              R"("isTodayFistCountDown":false,"todayOpenCountDownHbNub":0,"countDownHbStamp":0,)"
              R"("ClickStraightRound":0,"isFistRealTx":false,"realTxTimeStamp":0,"isTodayAlreadyTx":false,)"
              R"("hasClickOnStraight":false,"questStep":[0,0,0,0,0,0]})");
}

TEST(RedpacketDataTest, RoundTripKeepsEveryValue) {
    RedpacketData record;
    record.rollHbCrash = 10.3f;
    record.phoneFrag = 61;
    record.rollAmount = 3;
    record.money = 66.25f;
    record.hasDailySigned = true;
    record.dataInitalDay = 19787;
    // This stamp does not fit in 32 bits, so a reader or writer that narrows integers would fail
    // here.
    record.countDownHbStamp = 1'709'632'800'123;
    record.ClickStraightRound = 11;
    record.questStep = {1, 0, 2, 1, 0, 6};

    const auto back = engine::Json::FromJson<RedpacketData>(engine::Json::ToJson(record));
    ASSERT_TRUE(back.has_value());
    // Compared exactly, although 10.3 has no exact binary form: the writer must give enough digits
    // for the same float to come back.
    EXPECT_EQ(back->rollHbCrash, 10.3f);
    EXPECT_EQ(back->phoneFrag, 61);
    EXPECT_EQ(back->rollAmount, 3);
    EXPECT_EQ(back->money, 66.25f);
    EXPECT_TRUE(back->hasDailySigned);
    EXPECT_EQ(back->dataInitalDay, 19787);
    EXPECT_EQ(back->countDownHbStamp, 1'709'632'800'123);
    EXPECT_EQ(back->ClickStraightRound, 11);
    EXPECT_EQ(back->questStep, (std::vector<int>{1, 0, 2, 1, 0, 6}));
}

// FitQuestSteps returns true when it had to change the list. Missing entries become 0 and the
// known ones keep their place, so {2, 1} turns into {2, 1, 0, 0, 0, 0}.
TEST(RedpacketDataTest, QuestStepsAreFittedToTheQuestTable) {
    RedpacketData shorter;
    shorter.questStep = {2, 1};
    EXPECT_TRUE(shorter.FitQuestSteps());
    EXPECT_EQ(shorter.questStep, (std::vector<int>{2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(shorter.GetQuestStep(1), 1);
    // An index beyond the list reads as step 0 and not out of bounds.
    EXPECT_EQ(shorter.GetQuestStep(9), 0);

    RedpacketData longer;
    // Entries past the sixth have no quest and are dropped, here the 7.
    longer.questStep = {1, 1, 1, 1, 1, 1, 7};
    EXPECT_TRUE(longer.FitQuestSteps());
    EXPECT_EQ(longer.questStep.size(), 6u);

    RedpacketData fitting;
    EXPECT_FALSE(fitting.FitQuestSteps());
}

// Each ladder lists the targets of one quest in ascending order, and a quest's id equals its
// position, which lets step lists and value lists be indexed by id.
TEST(QuestTableTest, SixQuestsWithTheirLadders) {
    const auto& quests = RedpacketConfig::Quests;
    ASSERT_EQ(quests.size(), 6u);
    const std::vector<std::vector<int>> ladders = {
        {5, 10, 15, 30, 45, 60}, {5, 10, 15, 20, 25, 30}, {3, 6, 9, 12, 15, 18}, {1}, {1, 2}, {1, 2, 3, 4, 5, 6}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(quests[i].id, i);
        EXPECT_EQ(quests[i].total, ladders[i]);
        EXPECT_TRUE(quests[i].NextDayRefresh());
        EXPECT_EQ(quests[i].rewardString, "奖励:现金红包");
        // The last quest is defined in full but switched off; it still takes up a place in the
        // lists.
        EXPECT_EQ(quests[i].enableQuest, i != 5);
    }
    EXPECT_EQ(quests[0].Title(15), "累计在线15分钟");
    EXPECT_EQ(quests[4].Title(2), "提现功能申请提现2次");
}

// Numbers outside 0 to 7, on either side, become None and not an enum value without a prize.
TEST(LotteryDataTest, IntConvertToEnumKnowsOnlyThePrizeValues) {
    EXPECT_EQ(LotteryData::IntConvertToEnum(8), PropKind::None);
    EXPECT_EQ(LotteryData::IntConvertToEnum(-2), PropKind::None);
    EXPECT_EQ(LotteryData::IntConvertToEnum(-1), PropKind::None);
    EXPECT_EQ(LotteryData::IntConvertToEnum(2), PropKind::MassCoin);
    EXPECT_EQ(LotteryData::IntConvertToEnum(0), PropKind::HB_03);
    EXPECT_EQ(LotteryData::IntConvertToEnum(7), PropKind::Phone_3);
}

TEST(LotteryDataTest, FourTablesOfEightStagesWeighingOneHundred) {
    LotteryData::Init();
    LotteryData::Init();  // a second start-up does not add a second set
    const std::vector<const std::vector<LotteryStage>*> tables = {
        &LotteryData::LotteryStageCache_Init, &LotteryData::LotteryStageCache_Phone60,
        &LotteryData::LotteryStageCache_Phone95, &LotteryData::LotteryStageCache_Cash90};
    // Must stay in the same order as the tables above, since both are read with the same index t.
    const std::vector<LotteryData::Weights> weights = {LotteryData::InitProbility, LotteryData::Phone60Probility,
                                                       LotteryData::Phone95Probility, LotteryData::Cash90Probility};
    for (size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(t);
        const auto& table = *tables[t];
        // Stops the test on a wrong size, because the loop below indexes eight entries. A second
        // set added by the repeated Init would show up here as 16.
        ASSERT_EQ(table.size(), 8u);
        int sum = 0;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(table[i].ID, i);
            EXPECT_EQ(static_cast<int>(table[i].propKind), i);
            EXPECT_EQ(table[i].probability, weights[t][i]);
            sum += table[i].probability;
        }
        // Rand is given numbers from 1 to 100, so a weight is a share in percent only while the
        // total is 100.
        EXPECT_EQ(sum, 100);
    }
}

}  // namespace
