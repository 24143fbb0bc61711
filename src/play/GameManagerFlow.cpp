/*
 * Forwards the windows' requests to the current GameManager, looked up afresh on each call because
 * a scene load replaces it.
 */
#include "play/GameManagerFlow.h"

#include "play/GameManager.h"
#include "play/GameSave.h"

namespace {

// Takes a pointer to a GameManager method without arguments; PauseGame has a parameter and so
// makes its own null check.
template <class Member>
void Call(Member member) {
    if (GameManager* game = GameManager::Instance) (game->*member)();
}

}  // namespace

void GameManagerFlow::StartGame() { Call(&GameManager::StartGame); }
void GameManagerFlow::RestartGame() { Call(&GameManager::RestartGame); }
void GameManagerFlow::NextLevel() { Call(&GameManager::NextLevel); }
void GameManagerFlow::ResumeGame() { Call(&GameManager::ResumeGame); }
void GameManagerFlow::GoHome() { Call(&GameManager::GoHome); }
void GameManagerFlow::StartEditor() { Call(&GameManager::StartEditor); }

void GameManagerFlow::PauseGame(bool showPauseWindow) {
    if (GameManager* game = GameManager::Instance) game->PauseGame(showPauseWindow);
}

bool GameManagerFlow::IsGamePaused() { return GameManager::IsGamePaused; }
// Without a manager the clock reads as stopped with 0 seconds left, while the static pause flag
// above still answers.
bool GameManagerFlow::IsTimerRun() { return GameManager::Instance != nullptr && GameManager::Instance->isTimerRun; }
float GameManagerFlow::GameTimeLeft() {
    return GameManager::Instance != nullptr ? GameManager::Instance->gameTimeLeft : 0.0f;
}
int GameManagerFlow::PlayerGold() { return GameSave::Data().gold; }
