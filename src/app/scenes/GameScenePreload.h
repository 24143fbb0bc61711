#pragma once
// What the scene "Game" draws from the assets, decoded and uploaded while the loader's bar runs
// (a background load's steps), so that its first frame uploads no picture: the UI and tile
// atlases, the home background, and every tile skin and board background a level may pick; and
// the music a level starts, read and decoded here rather than in the frame the first level starts.
#include <string>
#include <vector>

namespace engine {
class SceneLoadSteps;
}

class GameScenePreload {
public:
    static constexpr const char* kPackageConfig = "config/SpritePackageCfg";
    // Pixels decoded in one piece: about 2-3 ms here.
    static constexpr long kBandPixels = 192 * 1024;
    // Pixels uploaded in one piece: about 2 ms here.
    static constexpr long kUploadPixels = 512 * 1024;
    // The music GameManager starts with a level (3.4 MB).
    static constexpr const char* kMusic = "audio/bgm/bgm1";

    // Two steps a picture, each in pieces of a band of rows: decode, then upload (a renderer
    // without uploads skips that).
    static void List(engine::SceneLoadSteps& steps);
    // The pictures alone, for the developer scenes that draw from the same assets.
    static void ListPictures(engine::SceneLoadSteps& steps);
    // Resource paths in the order listed: atlases, then single pictures.
    static std::vector<std::string> Atlases();
    static std::vector<std::string> Pictures();
};
