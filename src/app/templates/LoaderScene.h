#pragma once
// The first scene: background, title, progress bar and the loader with its consent window.
#include <string>
#include <vector>

namespace engine {
class Scene;
}
class UILoader;

namespace templates {

class LoaderScene {
public:
    static constexpr const char* kName = "Loader";
    // The loader's own small atlas (made by the asset generator from atlas/ui) and the pictures
    // in it: the first frame then decodes only these, not the whole UI sheet.
    static constexpr const char* kAtlas = "atlas/loader";
    static const std::vector<std::string>& AtlasSprites();
    static void Register();
    static void Build(engine::Scene& scene);
    // The loader layout under the current scene; returns its loader.
    static UILoader& Make();
};

}  // namespace templates
