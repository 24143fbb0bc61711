#pragma once
// The windows level play opens, until the window manager and its windows land. Each call answers
// whether a window came back, as a lookup that finds no template answers nothing; with no backend
// installed no window exists. The windows issue replaces each call by
//   if (auto* w = UIManager::Instance->OpenWindow<T>()) w->Init(...);
#include <functional>
#include <string>

class PlayWindows {
public:
    struct Backend {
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

    static void SetBackend(Backend backend) { backend_ = std::move(backend); }

    static bool OpenTopState() { return backend_.openTopState && backend_.openTopState(); }
    static bool OpenHome() { return backend_.openHome && backend_.openHome(); }
    static bool OpenGameMain() { return backend_.openGameMain && backend_.openGameMain(); }
    static void CloseGameMain() {
        if (backend_.closeGameMain) backend_.closeGameMain();
    }
    static bool OpenGamePause() { return backend_.openGamePause && backend_.openGamePause(); }
    static bool OpenGameResult(bool isWinner) {
        return backend_.openGameResult && backend_.openGameResult(isWinner);
    }
    static bool OpenTutorialTips(std::function<void()> onClose) {
        return backend_.openTutorialTips && backend_.openTutorialTips(std::move(onClose));
    }
    static bool OpenPopModel(std::function<void()> onClose, const std::string& title, const std::string& content) {
        return backend_.openPopModel && backend_.openPopModel(std::move(onClose), title, content);
    }

private:
    static inline Backend backend_;
};
