#pragma once
// What the windows read of and ask from the economy, through the one installed. The economy lies
// above the windows, so its side is installed at start-up (GameSeams::InstallReal); until then
// the record reads empty and nothing opens.
#include <functional>
#include <memory>

#include "ui/IUIEconomy.h"

class UIEconomy {
public:
    using Done = IUIEconomy::Done;

    static IUIEconomy& Instance();
    // nullptr puts the empty default back. Returns the previous one.
    static std::unique_ptr<IUIEconomy> Install(std::unique_ptr<IUIEconomy> economy);

    static bool firstPopDailyFlag() { return Instance().FirstPopDailyFlag(); }
    static void SetFirstPopDailyFlag(bool value) { Instance().SetFirstPopDailyFlag(value); }
    static float ClickOnStraightMax() { return Instance().ClickOnStraightMax(); }
    static bool CanDailySign() { return Instance().CanDailySign(); }
    static bool CheckQuestTips() { return Instance().CheckQuestTips(); }
    static int RedpacketCount() { return Instance().RedpacketCount(); }
    static void SetRedpacketCount(int count) { Instance().SetRedpacketCount(count); }
    static float RollAmount() { return Instance().RollAmount(); }
    static float Money() { return Instance().Money(); }
    static bool HasGetFirstBigRedpacket() { return Instance().HasGetFirstBigRedpacket(); }
    static void AddTodayOpenRedpacket() { Instance().AddTodayOpenRedpacket(); }
    static void ShowMoneyVideo(std::function<void(bool)> onClose) { Instance().ShowMoneyVideo(std::move(onClose)); }
    // When the window cannot be opened the callback runs at once, so a caller that paused the
    // game for it resumes.
    static void ShowDrawPhone(Done onClose);
    static void ShowWithdraw(Done onClose);
    static void OpenDailyBoard() { Instance().OpenDailyBoard(); }
    static void OpenQuestBoard() { Instance().OpenQuestBoard(); }
};
