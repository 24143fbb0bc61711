#pragma once
// The window layer the economy opens its windows through: each window is found or made by the
// window manager and given its Init arguments; top messages go to the toast and sounds to the
// audio manager. Without a window manager, or without the window's template, nothing opens.
#include "economy/manager/IRewardWindows.h"

class UIRewardWindows : public NxaNative::RedPacket::IRewardWindows {
public:
    bool OpenGetMoney(float current, float total, std::function<void()> onWindowClose, bool showCardAd) override;
    bool OpenGetRedpacket(std::function<void(bool)> callback, const std::string& redpacketName, bool isFree) override;
    bool OpenDailyBoard() override;
    bool OpenQuestBoard() override;
    bool OpenWithdraw(std::function<void()> closeCallback) override;
    bool OpenDrawPhone(std::function<void()> closeCallback) override;
    bool OpenClickHbTips() override;
    void ShowTopMessage(const std::string& text) override;
    void PlaySound(const std::string& name) override;
};
