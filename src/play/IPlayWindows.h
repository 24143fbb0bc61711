#pragma once
// The windows level play opens, with their Init arguments. Each call answers whether a window
// came back. The screens answer through the window manager (UIPlayWindows); a test may instead.
#include <functional>
#include <string>

class IPlayWindows {
public:
    virtual ~IPlayWindows() = default;

    virtual bool OpenTopState() = 0;
    virtual bool OpenHome() = 0;
    virtual bool OpenGameMain() = 0;
    virtual void CloseGameMain() = 0;
    virtual bool OpenGamePause() = 0;
    virtual bool OpenGameResult(bool isWinner) = 0;
    // onClose runs when the tips close.
    virtual bool OpenTutorialTips(std::function<void()> onClose) = 0;
    virtual bool OpenPopModel(std::function<void()> onClose, const std::string& title, const std::string& content) = 0;
};
