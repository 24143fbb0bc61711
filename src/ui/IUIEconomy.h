#pragma once
// What the windows read of and ask from the economy. The economy answers (RedpacketEconomy); a
// test may answer instead.
#include <functional>

class IUIEconomy {
public:
    using Done = std::function<void()>;
    virtual ~IUIEconomy() = default;

    virtual bool FirstPopDailyFlag() = 0;
    virtual void SetFirstPopDailyFlag(bool value) = 0;
    virtual float ClickOnStraightMax() = 0;
    virtual bool CanDailySign() = 0;
    virtual bool CheckQuestTips() = 0;
    virtual int RedpacketCount() = 0;
    virtual void SetRedpacketCount(int count) = 0;
    virtual float RollAmount() = 0;
    virtual float Money() = 0;
    virtual bool HasGetFirstBigRedpacket() = 0;
    virtual void AddTodayOpenRedpacket() = 0;
    // The callback hears whether the video paid out.
    virtual void ShowMoneyVideo(std::function<void(bool)> onClose) = 0;
    // False when the window could not be opened.
    virtual bool ShowDrawPhone(Done onClose) = 0;
    virtual bool ShowWithdraw(Done onClose) = 0;
    virtual void OpenDailyBoard() = 0;
    virtual void OpenQuestBoard() = 0;
};
