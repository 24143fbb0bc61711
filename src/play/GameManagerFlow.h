#pragma once
// The windows' game flow answered by the scene's GameManager (and the player's record); without
// a GameManager the buttons do nothing.
#include "ui/IUIGameFlow.h"

class GameManagerFlow : public IUIGameFlow {
public:
    void StartGame() override;
    void RestartGame() override;
    void NextLevel() override;
    void ResumeGame() override;
    void GoHome() override;
    void StartEditor() override;
    void PauseGame(bool showPauseWindow) override;
    bool IsGamePaused() override;
    bool IsTimerRun() override;
    float GameTimeLeft() override;
    int PlayerGold() override;
};
