#include "app/scenes/GameScenePreload.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/SceneLoadSteps.h"
#include "engine/media/Renderer.h"
#include "engine/resources/Resources.h"

using engine::Resources;

namespace {

std::vector<std::string> PackageList(const char* key) {
    std::vector<std::string> out;
    const auto text = Resources::Shared().LoadText(GameScenePreload::kPackageConfig);
    if (!text) return out;
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains(key) || !doc[key].is_array()) return out;
    for (const auto& entry : doc[key])
        if (entry.is_string()) out.push_back(entry.get<std::string>());
    return out;
}

void Upload(const std::shared_ptr<const engine::Texture>& texture) {
    if (texture) engine::Renderer::Current().Prepare(texture);
}

}  // namespace

std::vector<std::string> GameScenePreload::Atlases() {
    std::vector<std::string> out{"atlas/ui", "atlas/tile"};
    for (auto& skin : PackageList("atlasArr"))
        if (std::find(out.begin(), out.end(), skin) == out.end()) out.push_back(std::move(skin));
    return out;
}

std::vector<std::string> GameScenePreload::Pictures() {
    std::vector<std::string> out{"bg/home"};
    for (auto& bg : PackageList("backgrounds"))
        if (std::find(out.begin(), out.end(), bg) == out.end()) out.push_back(std::move(bg));
    return out;
}

void GameScenePreload::List(engine::SceneLoadSteps& steps) {
    for (const std::string& path : Atlases()) {
        steps.Add([path] { Resources::Shared().LoadSpriteAtlas(path); });
        steps.Add([path] {
            const auto atlas = Resources::Shared().LoadSpriteAtlas(path);
            if (!atlas) return;
            std::set<const engine::Texture*> done;
            for (const auto& sprite : atlas->GetSprites())
                if (sprite && done.insert(sprite->texture.get()).second) Upload(sprite->texture);
        });
    }
    for (const std::string& path : Pictures()) {
        steps.Add([path] { Resources::Shared().LoadSprite(path); });
        steps.Add([path] {
            if (const auto sprite = Resources::Shared().LoadSprite(path)) Upload(sprite->texture);
        });
    }
}
