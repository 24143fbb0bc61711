#pragma once
// The first scene: background, title, progress bar and the loader with its consent window.
namespace engine {
class Scene;
}
class UILoader;

namespace templates {

class LoaderScene {
public:
    static constexpr const char* kName = "Loader";
    static void Register();
    static void Build(engine::Scene& scene);
    // The loader layout under the current scene; returns its loader.
    static UILoader& Make();
};

}  // namespace templates
