/*
 * Routes the windows' economy calls to the installed implementation, or to a default that keeps
 * them working without one. The default answers reads with zero or false and logs a warning for
 * actions it cannot carry out.
 */
#include "ui/UIEconomy.h"

#include "engine/core/Log.h"
#include "engine/core/Seam.h"

namespace {

class NoEconomy : public IUIEconomy {
public:
    bool FirstPopDailyFlag() override { return false; }
    void SetFirstPopDailyFlag(bool) override {}
    float ClickOnStraightMax() override { return 0.0f; }
    bool CanDailySign() override { return false; }
    bool CheckQuestTips() override { return false; }
    int RedpacketCount() override { return 0; }
    void SetRedpacketCount(int) override { Missing("SetRedpacketCount"); }
    float RollAmount() override { return 0.0f; }
    float Money() override { return 0.0f; }
    bool HasGetFirstBigRedpacket() override { return false; }
    void AddTodayOpenRedpacket() override { Missing("AddTodayOpenRedpacket"); }
    void ShowMoneyVideo(std::function<void(bool)>) override { Missing("ShowMoneyVideo"); }
    // The comma operator logs first and then yields false, which makes UIEconomy::ShowDrawPhone
    // run the close callback itself.
    bool ShowDrawPhone(Done) override { return Missing("ShowDrawPhone"), false; }
    bool ShowWithdraw(Done) override { return Missing("ShowWithdraw"), false; }
    void OpenDailyBoard() override { Missing("OpenDailyBoard"); }
    void OpenQuestBoard() override { Missing("OpenQuestBoard"); }

private:
    static void Missing(const char* call) { engine::Log::Warning("no economy for {}", call); }
};

using Slot = engine::Seam<IUIEconomy, NoEconomy>;

}  // namespace

IUIEconomy& UIEconomy::Instance() { return Slot::Current(); }

std::unique_ptr<IUIEconomy> UIEconomy::Install(std::unique_ptr<IUIEconomy> economy) {
    return Slot::Install(std::move(economy));
}

// The callback is passed by copy, so it is still usable here after a refusal. An implementation
// that returns false must not have called it, or it would run twice; one that returns true takes
// over calling it.
void UIEconomy::ShowDrawPhone(Done onClose) {
    if (!Instance().ShowDrawPhone(onClose) && onClose) onClose();
}

void UIEconomy::ShowWithdraw(Done onClose) {
    if (!Instance().ShowWithdraw(onClose) && onClose) onClose();
}
