#pragma once
// The windows' calls into the game flow. They go to GameManager::Instance (and its pause flag);
// a test may install a backend that records them instead.
#include <functional>

class UIGameFlow {
public:
    struct Backend {
        std::function<void()> startGame, restartGame, nextLevel, resumeGame, goHome, startEditor;
        std::function<void(bool showPauseWindow)> pauseGame;
        std::function<bool()> isGamePaused, isTimerRun;
        std::function<float()> gameTimeLeft;
    };

    // An empty backend goes back to GameManager.
    static void SetBackend(Backend backend);
    static bool HasBackend();

    static void StartGame();
    static void RestartGame();
    static void NextLevel();
    static void ResumeGame();
    static void GoHome();
    static void StartEditor();
    static void PauseGame(bool showPauseWindow);
    static bool IsGamePaused();
    static bool IsTimerRun();
    static float GameTimeLeft();
};
