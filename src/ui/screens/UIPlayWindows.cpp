/*
 * Each opener gets its window through the Window helper, passes the call's arguments on to Init
 * where the window has one, and reports by its bool whether there was a window at all. On false
 * Init never ran, so a callback handed in is destroyed uncalled and the caller must carry on by
 * itself.
 */
#include "ui/screens/UIPlayWindows.h"

#include "play/UIGameMain.h"
#include "ui/UIManager.h"
#include "ui/UIPopModelWindow.h"
#include "ui/screens/UIGameHome.h"
#include "ui/screens/UIGamePause.h"
#include "ui/screens/UIGameResult.h"
#include "ui/screens/UITopState.h"
#include "ui/screens/UITutorialTips.h"

namespace {

// Null stands for both a missing manager and a window that did not open, so callers test one
// pointer.
template <class T>
T* Window() {
    return UIManager::Instance ? UIManager::Instance->OpenWindow<T>() : nullptr;
}

}  // namespace

bool UIPlayWindows::OpenTopState() { return Window<UITopState>() != nullptr; }

bool UIPlayWindows::OpenHome() {
    auto* home = Window<UIGameHome>();
    if (home) home->Init();
    return home != nullptr;
}

bool UIPlayWindows::OpenGameMain() {
    auto* hud = Window<UIGameMain>();
    if (hud) hud->Init();
    return hud != nullptr;
}

void UIPlayWindows::CloseGameMain() {
    // GetWindow instead of the helper, which would open a HUD just to close it.
    if (auto* hud = UIManager::Instance ? UIManager::Instance->GetWindow<UIGameMain>() : nullptr) hud->Close();
}

bool UIPlayWindows::OpenGamePause() {
    auto* pause = Window<UIGamePause>();
    if (pause) pause->Init();
    return pause != nullptr;
}

bool UIPlayWindows::OpenGameResult(bool isWinner) {
    auto* result = Window<UIGameResult>();
    if (result) result->Init(isWinner);
    return result != nullptr;
}

bool UIPlayWindows::OpenTutorialTips(std::function<void()> onClose) {
    auto* tips = Window<UITutorialTips>();
    if (tips) tips->Init(std::move(onClose));
    return tips != nullptr;
}

bool UIPlayWindows::OpenPopModel(std::function<void()> onClose, const std::string& title, const std::string& content) {
    auto* box = Window<UIPopModelWindow>();
    if (box) box->Init(std::move(onClose), title, content);
    return box != nullptr;
}
