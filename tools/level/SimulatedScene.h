#pragma once

#include <filesystem>
#include <memory>
#include <string>

class BoardManager;
class GameManager;

// The game scene without a window: the level table, the board with its tile, path and hammer
// templates, blocker, bubble and win effects, and the game flow, over the real play code. Taps
// reach the tiles through pointer input. While it exists the process's play state belongs to it:
// the settings store lives in a temporary folder and the analytics and reward services are quiet
// local stand-ins. Everything is reset when it goes.
class SimulatedScene {
public:
    // Screen layout of a 720 x 1280 portrait window.
    static constexpr float kBoardX = 360, kBoardY = 600, kBoardW = 700, kBoardH = 900;

    SimulatedScene(const std::string& tableName, const std::string& csvText);
    ~SimulatedScene();
    SimulatedScene(const SimulatedScene&) = delete;
    SimulatedScene& operator=(const SimulatedScene&) = delete;

    BoardManager& board() const { return *board_; }
    GameManager& game() const { return *game_; }
    // Hammer flights started (two per hammer strike).
    int hammerFlights() const { return *hammerFlights_; }
    // The result window was asked for with a lost level since the last call.
    bool TakeLevelLost();

private:
    struct Services;
    void ResetPlayState();

    std::filesystem::path playerFolder_;  // the data folder in use before, given back at the end
    std::filesystem::path dataFolder_;
    std::unique_ptr<Services> services_;
    std::shared_ptr<int> hammerFlights_ = std::make_shared<int>(0);
    std::shared_ptr<bool> lost_ = std::make_shared<bool>(false);
    BoardManager* board_ = nullptr;
    GameManager* game_ = nullptr;
};
