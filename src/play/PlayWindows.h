#pragma once
// The windows level play opens, found or made through the scene's window manager and Init()ed.
// Each call answers whether a window came back: a scene without a window manager, or without the
// window's template, has none. A test may install a backend that answers in the manager's place.
#include <functional>
#include <string>
#include <utility>

#include "play/PlayRunState.h"
#include "play/PlayWindowsBackend.h"

class PlayWindows {
public:
    using Backend = PlayWindowsBackend;

    // A backend with any call set replaces the window manager for every call; an empty one gives
    // the calls back to it.
    static void SetBackend(Backend backend) { backend_ = std::move(backend); }

    static bool OpenTopState();
    static bool OpenHome();
    static bool OpenGameMain();
    static void CloseGameMain();
    static bool OpenGamePause();
    static bool OpenGameResult(bool isWinner);
    static bool OpenTutorialTips(std::function<void()> onClose);
    static bool OpenPopModel(std::function<void()> onClose, const std::string& title, const std::string& content);

private:
    static bool Installed();

    static inline Backend& backend_ = PlayRunState::current.windows;
};
