#pragma once

#include <functional>
#include <string>

namespace NxaNative::RedPacket {

// What the economy asks of the window layer: open its windows with their Init arguments, show a
// top message, play a sound. The window manager's side implements it; each Open… returns false
// when the window could not be made.
class IRewardWindows {
public:
    virtual ~IRewardWindows() = default;

    virtual bool OpenGetMoney(float current, float total, std::function<void()> onWindowClose, bool showCardAd) = 0;
    virtual bool OpenGetRedpacket(std::function<void(bool)> callback, const std::string& redpacketName,
                                  bool isFree) = 0;
    virtual bool OpenDailyBoard() = 0;
    virtual bool OpenQuestBoard() = 0;
    virtual bool OpenWithdraw(std::function<void()> closeCallback) = 0;
    virtual bool OpenDrawPhone(std::function<void()> closeCallback) = 0;
    virtual bool OpenClickHbTips() = 0;
    virtual void ShowTopMessage(const std::string& text) = 0;
    virtual void PlaySound(const std::string& name) = 0;
};

}  // namespace NxaNative::RedPacket
