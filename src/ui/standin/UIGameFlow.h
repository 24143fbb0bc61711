#pragma once
// What the windows ask of the game flow, until GameManager lands on main: the app installs a
// backend that forwards to GameManager::Instance. Without one, nothing runs and the game reads as
// not started (no timer, not paused).
#include <functional>

class UIGameFlow {
public:
    struct Backend {
        std::function<void()> startGame, restartGame, nextLevel, resumeGame, goHome, startEditor;
        std::function<void(bool showPauseWindow)> pauseGame;
        std::function<bool()> isGamePaused, isTimerRun;
        std::function<float()> gameTimeLeft;
    };

    static void SetBackend(Backend backend) { backend_ = std::move(backend); }

    static void StartGame() { Call(backend_.startGame); }
    static void RestartGame() { Call(backend_.restartGame); }
    static void NextLevel() { Call(backend_.nextLevel); }
    static void ResumeGame() { Call(backend_.resumeGame); }
    static void GoHome() { Call(backend_.goHome); }
    static void StartEditor() { Call(backend_.startEditor); }
    static void PauseGame(bool showPauseWindow) {
        if (backend_.pauseGame) backend_.pauseGame(showPauseWindow);
    }
    static bool IsGamePaused() { return backend_.isGamePaused && backend_.isGamePaused(); }
    static bool IsTimerRun() { return backend_.isTimerRun && backend_.isTimerRun(); }
    static float GameTimeLeft() { return backend_.gameTimeLeft ? backend_.gameTimeLeft() : 0.0f; }

private:
    static void Call(const std::function<void()>& fn) {
        if (fn) fn();
    }
    static inline Backend backend_;
};
