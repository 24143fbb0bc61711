#pragma once
// What the windows read of and ask from the economy. Everything goes to RedpacketManager and its
// record; a test may install a backend that answers instead.
#include <functional>
#include <string>

class UIEconomy {
public:
    using Done = std::function<void()>;
    struct Backend {
        std::function<bool()> canDailySign, checkQuestTips;
        std::function<int()> redpacketCount;
        std::function<void(int)> setRedpacketCount;
        std::function<float()> rollAmount, money;
        std::function<bool()> hasGetFirstBigRedpacket;
        std::function<void()> addTodayOpenRedpacket;
        // The callback hears whether the video paid out.
        std::function<void(std::function<void(bool)>)> showMoneyVideo;
        // False when the window could not be opened.
        std::function<bool(Done)> showDrawPhone, showWithdraw;
        std::function<void()> openDailyBoard, openQuestBoard;
    };

    // An empty backend goes back to RedpacketManager.
    static void SetBackend(Backend backend);

    static bool firstPopDailyFlag();
    static void SetFirstPopDailyFlag(bool value);
    static float ClickOnStraightMax();

    static bool CanDailySign();
    static bool CheckQuestTips();
    static int RedpacketCount();
    static void SetRedpacketCount(int count);
    static float RollAmount();
    static float Money();
    static bool HasGetFirstBigRedpacket();
    static void AddTodayOpenRedpacket();
    static void ShowMoneyVideo(std::function<void(bool)> onClose);
    // When the window cannot be opened the callback runs at once, so a caller that paused the
    // game for it resumes.
    static void ShowDrawPhone(Done onClose);
    static void ShowWithdraw(Done onClose);
    static void OpenDailyBoard();
    static void OpenQuestBoard();
};
