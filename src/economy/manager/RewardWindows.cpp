#include "economy/manager/RewardWindows.h"

#include "engine/core/Log.h"
#include "engine/core/Seam.h"
#include "foundation/audio/AudioManager.h"

namespace NxaNative::RedPacket {
namespace {

class NoRewardWindows : public IRewardWindows {
public:
    bool OpenGetMoney(float, float, std::function<void()>, bool) override { return Missing("UIGetMoney"); }
    bool OpenGetRedpacket(std::function<void(bool)>, const std::string&, bool) override {
        return Missing("UIGetRedpacket");
    }
    bool OpenDailyBoard() override { return Missing("UIDailyBoard"); }
    bool OpenQuestBoard() override { return Missing("UIQuestBoard"); }
    bool OpenWithdraw(std::function<void()>) override { return Missing("UIWithdraw"); }
    bool OpenDrawPhone(std::function<void()>) override { return Missing("UIRollWnd"); }
    bool OpenClickHbTips() override { return Missing("UIClickHbTips"); }
    void ShowTopMessage(const std::string& text) override { engine::Log::Info("top message: {}", text); }
    void PlaySound(const std::string& name) override { NxaUtils::AudioManager::Instance().Play(name); }

private:
    static bool Missing(const char* window) {
        engine::Log::Warning("no window layer to open {}", window);
        return false;
    }
};

using Slot = engine::Seam<IRewardWindows, NoRewardWindows>;

}  // namespace

IRewardWindows& RewardWindows::Instance() { return Slot::Current(); }

std::unique_ptr<IRewardWindows> RewardWindows::Install(std::unique_ptr<IRewardWindows> windows) {
    return Slot::Install(std::move(windows));
}

}  // namespace NxaNative::RedPacket
