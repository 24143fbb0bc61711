#pragma once

#include <filesystem>
#include <memory>
#include <string>

class BoardManager;
class GameManager;
class HeadlessGame;

// The game's own scene, headless, over a level table of the tool's. While it exists the process's
// play state belongs to it: the settings store lives in a temporary folder and the analytics and
// reward services are quiet local stand-ins. Everything is reset when it goes.
class SimulatedScene {
public:
    explicit SimulatedScene(const std::string& csvText);
    ~SimulatedScene();
    SimulatedScene(const SimulatedScene&) = delete;
    SimulatedScene& operator=(const SimulatedScene&) = delete;

    BoardManager& board() const;
    GameManager& game() const;
    // Hammer flights started (two per hammer strike).
    int hammerFlights() const { return *hammerFlights_; }
    // The result window was asked for with a lost level since the last call.
    bool TakeLevelLost();

private:
    std::filesystem::path playerFolder_;  // the data folder in use before, given back at the end
    std::filesystem::path dataFolder_;
    std::shared_ptr<int> hammerFlights_ = std::make_shared<int>(0);
    std::shared_ptr<bool> lost_ = std::make_shared<bool>(false);
    std::unique_ptr<HeadlessGame> game_;
};
