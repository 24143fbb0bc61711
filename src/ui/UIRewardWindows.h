#pragma once
// The window layer the economy opens its windows through. The reward windows themselves are not
// built yet, so each Open… reports that nothing opened; top messages go to the toast and sounds
// to the audio manager.
#include "economy/manager/IRewardWindows.h"

class UIRewardWindows : public NxaNative::RedPacket::IRewardWindows {
public:
    static void Install();

    bool OpenGetMoney(float, float, std::function<void()>, bool) override { return false; }
    bool OpenGetRedpacket(std::function<void(bool)>, const std::string&, bool) override { return false; }
    bool OpenDailyBoard() override { return false; }
    bool OpenQuestBoard() override { return false; }
    bool OpenWithdraw(std::function<void()>) override { return false; }
    bool OpenDrawPhone(std::function<void()>) override { return false; }
    bool OpenClickHbTips() override { return false; }
    void ShowTopMessage(const std::string& text) override;
    void PlaySound(const std::string& name) override;
};
