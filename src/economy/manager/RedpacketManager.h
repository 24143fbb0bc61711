#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/data/RedpacketData.h"
#include "economy/manager/EconomyRunState.h"
#include "foundation/singleton/Singleton.h"

namespace NxaNative::RedPacket {

// Owns the economy record and its rules: loading and saving, the daily reset at 03:00, the
// seven-day sign-in, quests, stopwatches and the two ways cash is granted. Every amount comes
// from the reward service; the record's money is only ever the service's total.
class RedpacketManager : public NxaUtils::Singleton<RedpacketManager> {
public:
    static constexpr const char* kStoreKey = "recpacket_data";
    // The economy's day starts at this local hour.
    static constexpr int kDayStartHour = 3;

    static inline RedpacketData& redpacketData = EconomyRunState::current.redpacketData;
    // Set by the home screen once it has decided about the sign-in board for this run.
    static inline bool& firstPopDailyFlag = EconomyRunState::current.firstPopDailyFlag;

    std::map<std::string, std::int64_t> recordTimeDic;
    bool hasSetupAds = false;
    // True while the red packet window is up.
    bool IsRedpacketShow = false;

    // Local clock, milliseconds since 1970-01-01 00:00 of the same clock.
    static std::int64_t GetTimeStamp();
    // Whole days since that origin.
    static std::int64_t GetCurrentDay();
    static int GetStampAmongSeconds(std::int64_t stamp);
    // "2024-03-05     07:08:09 "
    static std::string GetNowTime();

    // The application's start-up hook.
    static void AutoInitData();
    void Init();
    void LoadData();
    void SaveData();
    void SetupAds();

    bool CanDailySign();
    bool SignDaily();

    std::vector<int> GetQuestTotalList() const;
    std::vector<int> GetQuestValueList() const;
    bool CheckQuestTips() const;
    bool CompleteQuest(int questId);
    bool IsCompleteQuest(int questId) const;

    // onGetMoneyClose(false) when the video failed, (true) once the money window was collected.
    void ShowMoneyVideo(std::function<void(bool)> onGetMoneyClose, std::function<void()> onShowVideoSucceed,
                        bool fromRedpacket);
    // onFail: the service gave no packet (it failed or did not answer); no window opens.
    void ShowMoneyGet(std::function<void()> onWindowClose, std::function<void()> onOpenGetMoney, bool showCardAd,
                      std::function<void()> onFail = nullptr);
    void ShowRedpacket(std::function<void(bool)> callback, const std::string& redpacketName, bool isFree);
    void ShowDailyBoard();
    void ShowQuestBoard();
    void ShowWithdraw(std::function<void()> callback);
    void ShowDrawPhone(std::function<void()> callback);

    void StartRecord(const std::string& tag);
    std::int64_t EndRecord(const std::string& tag);

private:
    friend class NxaUtils::Singleton<RedpacketManager>;
    RedpacketManager() = default;

    void DailyReset();
    bool ValidQuest(int questId) const;
    static void OnMoneyChanged(float current, float total);
    static void OnCoinsChanged(int curCoins, int curMoney, int totalCoins, int curTotal);
};

}  // namespace NxaNative::RedPacket
