#pragma once
// What the windows read of and ask from the red packet manager, until the economy lands on main:
// the app installs a backend that forwards to RedpacketManager. Without one the record is held
// here in memory, a first-run record (no red packets, nothing to sign or collect), and the
// economy windows count as absent, so their buttons do nothing.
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
        // ShowMoneyVideo: the callback hears whether the video paid out.
        std::function<void(std::function<void(bool)>)> showMoneyVideo;
        std::function<void(Done)> showDrawPhone, showWithdraw;
        std::function<void()> openDailyBoard, openQuestBoard;
        std::function<void()> detectCountDown;  // the count-down red packet re-checks its state
    };
    // Cash at which the rapid-tap red packet goes away.
    static constexpr float ClickOnStraightMax = 90.0f;
    // Lasts until the application ends; not saved.
    static inline bool firstPopDailyFlag = false;

    static void SetBackend(Backend backend) { backend_ = std::move(backend); }

    static bool CanDailySign() { return backend_.canDailySign && backend_.canDailySign(); }
    static bool CheckQuestTips() { return backend_.checkQuestTips && backend_.checkQuestTips(); }
    static int RedpacketCount() { return backend_.redpacketCount ? backend_.redpacketCount() : 0; }
    static void SetRedpacketCount(int count) {
        if (backend_.setRedpacketCount) backend_.setRedpacketCount(count);
    }
    static float RollAmount() { return backend_.rollAmount ? backend_.rollAmount() : 0.0f; }
    static float Money() { return backend_.money ? backend_.money() : 0.0f; }
    static bool HasGetFirstBigRedpacket() {
        return backend_.hasGetFirstBigRedpacket && backend_.hasGetFirstBigRedpacket();
    }
    static void AddTodayOpenRedpacket() {
        if (backend_.addTodayOpenRedpacket) backend_.addTodayOpenRedpacket();
    }
    static void ShowMoneyVideo(std::function<void(bool)> onClose) {
        if (backend_.showMoneyVideo) backend_.showMoneyVideo(std::move(onClose));
    }
    // Whether the lottery and withdrawal windows exist yet.
    static bool HasDrawPhone() { return static_cast<bool>(backend_.showDrawPhone); }
    static bool HasWithdraw() { return static_cast<bool>(backend_.showWithdraw); }
    static void ShowDrawPhone(Done onClose) {
        if (backend_.showDrawPhone) backend_.showDrawPhone(std::move(onClose));
    }
    static void ShowWithdraw(Done onClose) {
        if (backend_.showWithdraw) backend_.showWithdraw(std::move(onClose));
    }
    static void OpenDailyBoard() {
        if (backend_.openDailyBoard) backend_.openDailyBoard();
    }
    static void OpenQuestBoard() {
        if (backend_.openQuestBoard) backend_.openQuestBoard();
    }
    static void DetectCountDown() {
        if (backend_.detectCountDown) backend_.detectCountDown();
    }

private:
    static inline Backend backend_;
};
