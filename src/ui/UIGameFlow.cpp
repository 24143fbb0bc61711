/*
 * Forwards the windows' level-play calls to the installed game flow. With none installed, a
 * default drops each command with a warning that names it, and answers queries with false or zero.
 */
#include "ui/UIGameFlow.h"

#include "engine/core/Log.h"
#include "engine/core/Seam.h"

namespace {

class NoGameFlow : public IUIGameFlow {
public:
    void StartGame() override { Missing("StartGame"); }
    void RestartGame() override { Missing("RestartGame"); }
    void NextLevel() override { Missing("NextLevel"); }
    void ResumeGame() override { Missing("ResumeGame"); }
    void GoHome() override { Missing("GoHome"); }
    void StartEditor() override { Missing("StartEditor"); }
    void PauseGame(bool) override { Missing("PauseGame"); }
    // Queries stay silent, unlike commands: widgets may ask them often, and a warning each time
    // would flood the log.
    bool IsGamePaused() override { return false; }
    bool IsTimerRun() override { return false; }
    float GameTimeLeft() override { return 0.0f; }
    int PlayerGold() override { return 0; }

private:
    static void Missing(const char* call) { engine::Log::Warning("no game flow for {}", call); }
};

using Slot = engine::Seam<IUIGameFlow, NoGameFlow>;

}  // namespace

IUIGameFlow& UIGameFlow::Instance() { return Slot::Current(); }

std::unique_ptr<IUIGameFlow> UIGameFlow::Install(std::unique_ptr<IUIGameFlow> flow) {
    return Slot::Install(std::move(flow));
}
