/*
 * Opens each window by one of two routes, chosen afresh at every call. If Installed() finds a
 * backend, only the backend answers, and a function it leaves unset means "no window" instead of
 * falling back to the manager. Otherwise Window<T>() asks the manager, and a window that comes
 * back is given its Init() before true is returned.
 */
#include "play/PlayWindows.h"

#include "play/UIGameMain.h"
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
    return UIManager::Instance ? UIManager::Instance->OpenWindow<T>() : nullptr;
}

}  // namespace

bool PlayWindows::Installed() {
    const Backend& b = backend_;
    // A function added to the backend must be listed here too, or a backend with only that one set
    // would count as none.
    return b.openTopState || b.openHome || b.openGameMain || b.closeGameMain || b.openGamePause || b.openGameResult ||
           b.openTutorialTips || b.openPopModel;
}

bool PlayWindows::OpenTopState() {
    // With only openHome set, for example, this returns false and the window manager is not asked.
    if (Installed()) return backend_.openTopState && backend_.openTopState();
    return Window<UITopState>() != nullptr;
}

bool PlayWindows::OpenHome() {
    if (Installed()) return backend_.openHome && backend_.openHome();
    auto* home = Window<UIGameHome>();
    if (home) home->Init();
    return home != nullptr;
}

bool PlayWindows::OpenGameMain() {
    if (Installed()) return backend_.openGameMain && backend_.openGameMain();
    auto* hud = Window<UIGameMain>();
    if (hud) hud->Init();
    return hud != nullptr;
}

void PlayWindows::CloseGameMain() {
    if (Installed()) {
        if (backend_.closeGameMain) backend_.closeGameMain();
        return;
    }
    // Uses GetWindow because Window<T>() would open the HUD just to close it.
    if (auto* hud = UIManager::Instance ? UIManager::Instance->GetWindow<UIGameMain>() : nullptr) hud->Close();
}

bool PlayWindows::OpenGamePause() {
    if (Installed()) return backend_.openGamePause && backend_.openGamePause();
    auto* pause = Window<UIGamePause>();
    if (pause) pause->Init();
    return pause != nullptr;
}

bool PlayWindows::OpenGameResult(bool isWinner) {
    if (Installed()) return backend_.openGameResult && backend_.openGameResult(isWinner);
    auto* result = Window<UIGameResult>();
    if (result) result->Init(isWinner);
    return result != nullptr;
}

bool PlayWindows::OpenTutorialTips(std::function<void()> onClose) {
    // If the backend leaves this unset, or no window comes back below, onClose is dropped without
    // being run, so a caller that waits for it must act on the false result.
    if (Installed()) return backend_.openTutorialTips && backend_.openTutorialTips(std::move(onClose));
    auto* tips = Window<UITutorialTips>();
    if (tips) tips->Init(std::move(onClose));
    return tips != nullptr;
}

bool PlayWindows::OpenPopModel(std::function<void()> onClose, const std::string& title, const std::string& content) {
    if (Installed()) return backend_.openPopModel && backend_.openPopModel(std::move(onClose), title, content);
    auto* box = Window<UIPopModelWindow>();
    if (box) box->Init(std::move(onClose), title, content);
    return box != nullptr;
}
