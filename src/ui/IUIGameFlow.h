#pragma once
// What the windows and widgets ask of level play: the game flow's buttons, its pause and timer,
// and the player's gold. Level play answers (GameManagerFlow); a test may answer instead.
class IUIGameFlow {
public:
    virtual ~IUIGameFlow() = default;

    virtual void StartGame() = 0;
    virtual void RestartGame() = 0;
    virtual void NextLevel() = 0;
    virtual void ResumeGame() = 0;
    virtual void GoHome() = 0;
    virtual void StartEditor() = 0;
    virtual void PauseGame(bool showPauseWindow) = 0;
    virtual bool IsGamePaused() = 0;
    virtual bool IsTimerRun() = 0;
    virtual float GameTimeLeft() = 0;
    virtual int PlayerGold() = 0;
};
