#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "play/PlayRunState.h"

// The play around the board: loads the saved progress, opens the home screen or starts a level,
// runs the level timer, pauses and resumes, and reacts to a cleared board and to an expired timer.
class GameManager : public engine::Component {
public:
    static constexpr float LevelSeconds = 150.0f;
    static constexpr int LevelSeedFactor = 15657;
    // The name the red packet window shows for the first big red packet.
    static constexpr const char* kFirstRedpacketName = "新人红包";

    static inline GameManager* Instance = nullptr;
    static inline bool& IsGamePaused = PlayRunState::current.isGamePaused;
    static inline bool& hasInited = PlayRunState::current.hasInited;
    static inline bool& _ResetFlag = PlayRunState::current.resetFlag;

    bool useGameSave = true;  // scene setting
    bool isTimerRun = false;
    float gameTimeLeft = 900;
    float _timer = 0;

    void StartGame();
    void RestartGame();
    void NextLevel();
    void PauseGame(bool showPauseWindow);
    void ResumeGame();
    void GoHome();
    void ShowRedpacket(std::function<void(bool)> callback, const std::string& name, bool isFree);
    void OnFailedGame();
    void OnCompleteGame();
    void StartEditor();
    void ResetGame();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Seeds the shared generator with the level, starts its row on the board and reseeds from the
    // clock. False (logged) when the table has no row to play.
    bool StartLevelBoard(int level);
    engine::Task ResetSequence();
    engine::Task BackToEditorSequence();
};
