#pragma once
// The windows' calls into the game flow, through the one installed. Level play lies above the
// windows, so its side is installed at start-up (GameSeams::InstallReal); until then nothing
// answers: calls are dropped with a warning and questions answered no.
#include <memory>

#include "ui/IUIGameFlow.h"

class UIGameFlow {
public:
    static IUIGameFlow& Instance();
    // nullptr puts the answer-nothing default back. Returns the previous one.
    static std::unique_ptr<IUIGameFlow> Install(std::unique_ptr<IUIGameFlow> flow);

    static void StartGame() { Instance().StartGame(); }
    static void RestartGame() { Instance().RestartGame(); }
    static void NextLevel() { Instance().NextLevel(); }
    static void ResumeGame() { Instance().ResumeGame(); }
    static void GoHome() { Instance().GoHome(); }
    static void StartEditor() { Instance().StartEditor(); }
    static void PauseGame(bool showPauseWindow) { Instance().PauseGame(showPauseWindow); }
    static bool IsGamePaused() { return Instance().IsGamePaused(); }
    static bool IsTimerRun() { return Instance().IsTimerRun(); }
    static float GameTimeLeft() { return Instance().GameTimeLeft(); }
    static int PlayerGold() { return Instance().PlayerGold(); }
};
