#pragma once

#include <cstdint>
#include <vector>

#include "economy/data/RedpacketConfig.h"

namespace NxaNative::RedPacket {

// The player's economy record, stored as one JSON object under "recpacket_data". The members
// are written in this order and keep these names (spelling included): stored records rely on it.
struct RedpacketData {
    float rollHbCrash = 0.0f;  // lottery cash bar, yuan (goal 100)
    int phoneFrag = 0;         // lottery phone fragments (goal 100)
    int redpacketCount = 0;    // declined red packets waiting as compensation
    int rollAmount = 10;       // lottery spins left today
    float money = 0.0f;        // copy of the reward service's total
    int coins = 0;             // copy of the reward service's coins
    int dailyDay = 0;          // days signed in this seven-day cycle
    bool hasDailySigned = false;
    bool firstOpenGameRedpacket = false;
    bool hasGetFirstBigRedpacket = false;
    std::int64_t currentDay = 0;
    std::int64_t dataInitalDay = 0;  // day index of the last daily reset
    int todayPlaySeconds = 0;
    int todayPassLevel = 0;
    int todayOpenRedpacket = 0;
    int todayBuyItem = 0;
    int todayRequestWithdraw = 0;
    bool isTodayFistCountDown = false;
    int todayOpenCountDownHbNub = 0;
    std::int64_t countDownHbStamp = 0;
    int ClickStraightRound = 0;  // never reset daily
    bool isFistRealTx = false;
    std::int64_t realTxTimeStamp = 0;
    bool isTodayAlreadyTx = false;
    bool hasClickOnStraight = false;
    // Steps claimed today, one entry per quest.
    std::vector<int> questStep = std::vector<int>(RedpacketConfig::Quests.size(), 0);

    int GetQuestStep(int id) const;
    // Brings questStep to one entry per quest (padding with 0), so a record from an older
    // build or a hand-edited one cannot index past the list. True when it had to change.
    bool FitQuestSteps();

    template <class V>
    void Members(V& v) {
        v("rollHbCrash", rollHbCrash);
        v("phoneFrag", phoneFrag);
        v("redpacketCount", redpacketCount);
        v("rollAmount", rollAmount);
        v("money", money);
        v("coins", coins);
        v("dailyDay", dailyDay);
        v("hasDailySigned", hasDailySigned);
        v("firstOpenGameRedpacket", firstOpenGameRedpacket);
        v("hasGetFirstBigRedpacket", hasGetFirstBigRedpacket);
        v("currentDay", currentDay);
        v("dataInitalDay", dataInitalDay);
        v("todayPlaySeconds", todayPlaySeconds);
        v("todayPassLevel", todayPassLevel);
        v("todayOpenRedpacket", todayOpenRedpacket);
        v("todayBuyItem", todayBuyItem);
        v("todayRequestWithdraw", todayRequestWithdraw);
        v("isTodayFistCountDown", isTodayFistCountDown);
        v("todayOpenCountDownHbNub", todayOpenCountDownHbNub);
        v("countDownHbStamp", countDownHbStamp);
        v("ClickStraightRound", ClickStraightRound);
        v("isFistRealTx", isFistRealTx);
        v("realTxTimeStamp", realTxTimeStamp);
        v("isTodayAlreadyTx", isTodayAlreadyTx);
        v("hasClickOnStraight", hasClickOnStraight);
        v("questStep", questStep);
    }
};

}  // namespace NxaNative::RedPacket
