#pragma once
// What the scene "Game" draws from the assets, decoded and uploaded while the loader's bar runs
// (a background load's steps), so that its first frame uploads no picture: the UI and tile
// atlases, the home background, and every tile skin and board background a level may pick.
#include <string>
#include <vector>

namespace engine {
class SceneLoadSteps;
}

class GameScenePreload {
public:
    static constexpr const char* kPackageConfig = "config/SpritePackageCfg";

    // Two steps a picture: decode, then upload (a renderer without uploads skips the second).
    static void List(engine::SceneLoadSteps& steps);
    // Resource paths in the order listed: atlases, then single pictures.
    static std::vector<std::string> Atlases();
    static std::vector<std::string> Pictures();
};
