#include "app/HeadlessGame.h"

#include <stdexcept>
#include <utility>

#include "app/RunReset.h"
#include "app/scenes/GameScene.h"
#include "economy/manager/RewardService.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/SceneManager.h"
#include "foundation/csv/CsvHelper.h"
#include "play/BoardManager.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/PlayWindows.h"
#include "play/UIEditMain.h"
#include "services/analytics/AnalyticsWrapper.h"

using NxaUtils::EasyCSV::CsvHelper;

HeadlessGame::HeadlessGame(const std::string& levelTable, Services services) {
    app::RunReset();
    NxaNative::Analytics::AnalyticsWrapper::Install(std::move(services.analytics));
    NxaNative::RedPacket::RewardService::Install(std::move(services.rewards));
    if (services.windows) PlayWindows::Install(std::move(services.windows));
    // The level table reads a registered table of its name before its own text.
    CsvHelper::Create(kTableName, levelTable, true, true);
    GameScene::Register(false);
    engine::SceneManager::LoadScene(GameScene::kName);
    // The switch at the end of the first frame, the scene's first Start in the second.
    engine::FixedStepDriver().RunFrames(2);
    board_ = BoardManager::Instance;
    game_ = GameManager::Instance;
    if (!board_ || !game_) {
        app::RunReset();
        throw std::runtime_error("the game scene made no board or no game");
    }
}

HeadlessGame::HeadlessGame(const std::string& levelTable) : HeadlessGame(levelTable, Services{}) {}

HeadlessGame::~HeadlessGame() { app::RunReset(); }
