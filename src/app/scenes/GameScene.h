#pragma once
// The game scene "Game": the board over its background on a canvas scaled from 720 x 1280, the
// level table and the game flow. Windows (top bar, HUD, home screen) come from the window manager.
namespace engine {
class Scene;
}

class GameScene {
public:
    static constexpr const char* kName = "Game";
    static constexpr const char* kLevelTable = "config/levels";

    // Makes "Game" loadable; without windows the board plays on its own (level tools, board tests).
    static void Register(bool withWindows = true);
    static void Build(engine::Scene& scene);
    static void BuildWithoutWindows(engine::Scene& scene);
};
