#pragma once
// Level play's windows found or made by the scene's window manager and Init()ed. Without a window
// manager, or without the window's template, none comes back.
#include "play/IPlayWindows.h"

class UIPlayWindows : public IPlayWindows {
public:
    bool OpenTopState() override;
    bool OpenHome() override;
    bool OpenGameMain() override;
    void CloseGameMain() override;
    bool OpenGamePause() override;
    bool OpenGameResult(bool isWinner) override;
    bool OpenTutorialTips(std::function<void()> onClose) override;
    bool OpenPopModel(std::function<void()> onClose, const std::string& title, const std::string& content) override;
};
