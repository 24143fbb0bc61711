#pragma once

#include <functional>
#include <string>

// What answers in the window manager's place for PlayWindows; every call unset means none.
struct PlayWindowsBackend {
    std::function<bool()> openTopState;                 // UITopState
    std::function<bool()> openHome;                     // UIGameHome.Init()
    std::function<bool()> openGameMain;                 // UIGameMain.Init()
    std::function<void()> closeGameMain;                // UIGameMain.Close()
    std::function<bool()> openGamePause;                // UIGamePause.Init()
    std::function<bool(bool isWinner)> openGameResult;  // UIGameResult.Init(isWinner)
    // UITutorialTips.Init(onClose): onClose runs when the tips close.
    std::function<bool(std::function<void()> onClose)> openTutorialTips;
    // UIPopModelWindow.Init(onClose, title, content)
    std::function<bool(std::function<void()> onClose, const std::string& title, const std::string& content)>
        openPopModel;
};
