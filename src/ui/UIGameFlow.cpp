/*
 * Sends the windows' game commands and questions either to an installed backend or to the current
 * GameManager. Whether a backend counts as installed is worked out from its functions on each
 * call, so there is no separate flag to keep in step. With a backend, unset functions do nothing
 * or answer false or zero. Without one, commands are dropped while GameManager::Instance is null,
 * but the pause flag is static and can still be read.
 */
#include "ui/UIGameFlow.h"

#include "play/GameManager.h"

namespace {

UIGameFlow::Backend& Installed() {
    static UIGameFlow::Backend backend;
    return backend;
}

// A new Backend member must be added here, or a backend that sets only that member is treated as
// absent.
bool Empty(const UIGameFlow::Backend& b) {
    return !b.startGame && !b.restartGame && !b.nextLevel && !b.resumeGame && !b.goHome && !b.startEditor &&
           !b.pauseGame && !b.isGamePaused && !b.isTimerRun && !b.gameTimeLeft;
}

// The pointer to member lets one body serve the commands without arguments; PauseGame has to pass
// its flag on and so makes the same choice itself.
template <class Fn, class Member>
void Forward(const Fn& installed, Member member) {
    if (!Empty(Installed())) {
        if (installed) installed();
    } else if (GameManager* game = GameManager::Instance) {
        (game->*member)();
    }
}

}  // namespace

void UIGameFlow::SetBackend(Backend backend) { Installed() = std::move(backend); }
bool UIGameFlow::HasBackend() { return !Empty(Installed()); }

void UIGameFlow::StartGame() { Forward(Installed().startGame, &GameManager::StartGame); }
void UIGameFlow::RestartGame() { Forward(Installed().restartGame, &GameManager::RestartGame); }
void UIGameFlow::NextLevel() { Forward(Installed().nextLevel, &GameManager::NextLevel); }
void UIGameFlow::ResumeGame() { Forward(Installed().resumeGame, &GameManager::ResumeGame); }
void UIGameFlow::GoHome() { Forward(Installed().goHome, &GameManager::GoHome); }
void UIGameFlow::StartEditor() { Forward(Installed().startEditor, &GameManager::StartEditor); }

void UIGameFlow::PauseGame(bool showPauseWindow) {
    if (HasBackend()) {
        if (Installed().pauseGame) Installed().pauseGame(showPauseWindow);
    } else if (GameManager* game = GameManager::Instance) {
        game->PauseGame(showPauseWindow);
    }
}

bool UIGameFlow::IsGamePaused() {
    if (HasBackend()) return Installed().isGamePaused && Installed().isGamePaused();
    return GameManager::IsGamePaused;
}

bool UIGameFlow::IsTimerRun() {
    if (HasBackend()) return Installed().isTimerRun && Installed().isTimerRun();
    return GameManager::Instance != nullptr && GameManager::Instance->isTimerRun;
}

float UIGameFlow::GameTimeLeft() {
    if (HasBackend()) return Installed().gameTimeLeft ? Installed().gameTimeLeft() : 0.0f;
    return GameManager::Instance != nullptr ? GameManager::Instance->gameTimeLeft : 0.0f;
}
