#pragma once
// The game scene "Game" without a window, built as the game builds it (GameScene over the assets
// folder) but playing a level table of the caller's. It starts and ends with app::RunReset, so no
// state of an earlier game reaches it; the settings store is the caller's business.
#include <memory>
#include <string>

#include "play/IPlayWindows.h"
#include "services/ads/IRPAdManager.h"
#include "services/analytics/IAnalytics.h"

class BoardManager;
class GameManager;

class HeadlessGame {
public:
    // Under this name the table takes the place of the one in the assets.
    static constexpr const char* kTableName = "levels";

    // What play reaches outside the scene, in place from before the scene loads until it goes.
    struct Services {
        std::unique_ptr<NxaNative::Analytics::IAnalytics> analytics;  // null: the services' own
        std::unique_ptr<NxaNative::Ads::IRPAdManager> rewards;
        std::unique_ptr<IPlayWindows> windows;  // null: the scene's own windows (a scene built without any has none)
    };

    // `levelTable`: CSV text, a header row, a type row, then "id,level,pairs,command,board" rows.
    // Runs the frames that load the scene; throws std::runtime_error if it made no board or game.
    HeadlessGame(const std::string& levelTable, Services services);
    explicit HeadlessGame(const std::string& levelTable);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    BoardManager& board() const { return *board_; }
    GameManager& game() const { return *game_; }

private:
    BoardManager* board_ = nullptr;
    GameManager* game_ = nullptr;
};
