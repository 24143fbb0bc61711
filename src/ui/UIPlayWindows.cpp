/*
 * Gives PlayWindows a backend of lambdas that reach windows through UIManager. The openers share
 * one path: Window asks the current manager, the window is initialised if there is one, and the
 * result says whether it opened. UITopState is the exception and gets no Init here. The manager is
 * looked up on each call, so Install may run before a UIManager exists and stays valid after it is
 * replaced.
 */
#include "ui/UIPlayWindows.h"

#include "play/UIGameMain.h"
#include "play/standin/PlayWindows.h"
#include "ui/UIManager.h"
#include "ui/UIPopModelWindow.h"
#include "ui/screens/UIGameHome.h"
#include "ui/screens/UIGamePause.h"
#include "ui/screens/UIGameResult.h"
#include "ui/screens/UITopState.h"
#include "ui/screens/UITutorialTips.h"

namespace {

template <class T>
T* Window() {
    // Null both when there is no manager and when the manager has no window or template of this
    // type.
    return UIManager::Instance ? UIManager::Instance->OpenWindow<T>() : nullptr;
}

}  // namespace

void UIPlayWindows::Install() {
    PlayWindows::Backend b;
    b.openTopState = [] { return Window<UITopState>() != nullptr; };
    b.openHome = [] {
        auto* home = Window<UIGameHome>();
        if (home) home->Init();
        return home != nullptr;
    };
    b.openGameMain = [] {
        auto* hud = Window<UIGameMain>();
        if (hud) hud->Init();
        return hud != nullptr;
    };
    b.closeGameMain = [] {
        if (auto* hud = UIManager::Instance ? UIManager::Instance->GetWindow<UIGameMain>() : nullptr) hud->Close();
    };
    b.openGamePause = [] {
        auto* pause = Window<UIGamePause>();
        if (pause) pause->Init();
        return pause != nullptr;
    };
    b.openGameResult = [](bool isWinner) {
        auto* result = Window<UIGameResult>();
        if (result) result->Init(isWinner);
        return result != nullptr;
    };
    // Without a window onClose is never run; the false result is the caller's only sign of that.
    b.openTutorialTips = [](std::function<void()> onClose) {
        auto* tips = Window<UITutorialTips>();
        if (tips) tips->Init(std::move(onClose));
        return tips != nullptr;
    };
    b.openPopModel = [](std::function<void()> onClose, const std::string& title, const std::string& content) {
        auto* box = Window<UIPopModelWindow>();
        if (box) box->Init(std::move(onClose), title, content);
        return box != nullptr;
    };
    PlayWindows::SetBackend(std::move(b));
}
