/*
 * Declares the adapter that lets windows reach the red packet economy through the IUIEconomy
 * interface alone, without including the manager; it adds no fields.
 */
#pragma once
// The windows' economy answered by the red packet manager and its record.
#include "ui/IUIEconomy.h"

namespace NxaNative::RedPacket {

class RedpacketEconomy : public IUIEconomy {
public:
    bool FirstPopDailyFlag() override;
    void SetFirstPopDailyFlag(bool value) override;
    float ClickOnStraightMax() override;
    bool CanDailySign() override;
    bool CheckQuestTips() override;
    int RedpacketCount() override;
    void SetRedpacketCount(int count) override;
    float RollAmount() override;
    float Money() override;
    bool HasGetFirstBigRedpacket() override;
    void AddTodayOpenRedpacket() override;
    void ShowMoneyVideo(std::function<void(bool)> onClose) override;
    // False, here and for the withdraw window, means the window could not be made.
    bool ShowDrawPhone(Done onClose) override;
    bool ShowWithdraw(Done onClose) override;
    void OpenDailyBoard() override;
    void OpenQuestBoard() override;
};

}  // namespace NxaNative::RedPacket
