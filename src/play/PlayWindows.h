#pragma once
// The windows level play opens, through the one installed. The screens lie above level play, so
// their side is installed with the scene's window manager (GameSeams::InstallReal); until then no
// window opens.
#include <functional>
#include <memory>
#include <string>

#include "play/IPlayWindows.h"

class PlayWindows {
public:
    static IPlayWindows& Instance();
    // nullptr puts the window-less default back. Returns the previous one.
    static std::unique_ptr<IPlayWindows> Install(std::unique_ptr<IPlayWindows> windows);

    static bool OpenTopState() { return Instance().OpenTopState(); }
    static bool OpenHome() { return Instance().OpenHome(); }
    static bool OpenGameMain() { return Instance().OpenGameMain(); }
    static void CloseGameMain() { Instance().CloseGameMain(); }
    static bool OpenGamePause() { return Instance().OpenGamePause(); }
    static bool OpenGameResult(bool isWinner) { return Instance().OpenGameResult(isWinner); }
    static bool OpenTutorialTips(std::function<void()> onClose) {
        return Instance().OpenTutorialTips(std::move(onClose));
    }
    static bool OpenPopModel(std::function<void()> onClose, const std::string& title, const std::string& content) {
        return Instance().OpenPopModel(std::move(onClose), title, content);
    }
};
