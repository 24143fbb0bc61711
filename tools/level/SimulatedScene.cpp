#include "level/SimulatedScene.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <unistd.h>
#include <utility>

#include "app/HeadlessGame.h"
#include "app/RunReset.h"
#include "app/templates/BoardTemplates.h"
#include "engine/core/Template.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "play/BoardManager.h"
#include "play/IPlayWindows.h"
#include "play/PathDrawer.h"
#include "services/ads/BaseRPAdManager.h"
#include "services/analytics/BaseAnalytics.h"

namespace {

// The local reward service, without ads to set up and without play-time notices: a simulated
// session lasts hours of game time within seconds.
class QuietRewards : public NxaNative::Ads::BaseRPAdManager {
public:
    void SetupAds() override {}
    bool CheckAntiAddiction(int& hours) override {
        hours = 0;
        return false;
    }
};

// No window opens but the result, which says whether the level was lost.
class ResultOnlyWindows : public IPlayWindows {
public:
    explicit ResultOnlyWindows(std::shared_ptr<bool> lost) : lost_(std::move(lost)) {}
    bool OpenTopState() override { return false; }
    bool OpenHome() override { return false; }
    bool OpenGameMain() override { return false; }
    void CloseGameMain() override {}
    bool OpenGamePause() override { return false; }
    bool OpenGameResult(bool won) override {
        if (!won) *lost_ = true;
        return true;
    }
    bool OpenTutorialTips(std::function<void()>) override { return false; }
    bool OpenPopModel(std::function<void()>, const std::string&, const std::string&) override { return false; }

private:
    std::shared_ptr<bool> lost_;
};

// The store syncs every save to disk; a throwaway folder is better kept in memory where there is
// one, unless TMPDIR says otherwise.
std::filesystem::path TempRoot() {
    std::error_code ec;
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", ec) &&
        access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

std::filesystem::path MakeTempFolder() {
    std::string pattern = (TempRoot() / "pairpath-level-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("cannot make a temporary data folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    return pattern;
}

}  // namespace

SimulatedScene::SimulatedScene(const std::string& csvText)
    : playerFolder_(engine::DataFolder::Path()), dataFolder_(MakeTempFolder()) {
    app::RunReset();
    // The player's own settings are never touched.
    engine::SettingsStore::ResetShared();
    engine::DataFolder::SetOverride(dataFolder_);
    HeadlessGame::Services services;
    services.analytics = std::make_unique<NxaNative::Analytics::BaseAnalytics>();
    services.rewards = std::make_unique<QuietRewards>();
    services.windows = std::make_unique<ResultOnlyWindows>(lost_);
    try {
        game_ = std::make_unique<HeadlessGame>(csvText, std::move(services));
    } catch (...) {
        engine::SettingsStore::ResetShared();
        engine::DataFolder::SetOverride(playerFolder_);
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
        throw;
    }
    // The game's own hammer, counted as it flies.
    board().pathDrawer->hammerTemplate =
        engine::Template(BoardTemplates::Hammer().name(), [flights = hammerFlights_](engine::Transform* parent) {
            ++*flights;
            return BoardTemplates::MakeHammer(parent);
        });
}

SimulatedScene::~SimulatedScene() {
    // The game goes first, while its services and data folder still exist.
    game_.reset();
    engine::SettingsStore::ResetShared();
    engine::DataFolder::SetOverride(playerFolder_);
    std::error_code ec;
    // The error code form is used because a destructor must not throw; a folder that cannot be
    // removed is left behind.
    std::filesystem::remove_all(dataFolder_, ec);
}

BoardManager& SimulatedScene::board() const { return game_->board(); }

GameManager& SimulatedScene::game() const { return game_->game(); }

// Reads and clears the flag in one step, so several losses between two calls count as one.
bool SimulatedScene::TakeLevelLost() { return std::exchange(*lost_, false); }
