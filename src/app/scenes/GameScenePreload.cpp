/*
 * Turns a few fixed paths and the lists in the package config into load steps. Each picture gets a
 * decode step followed by an upload step, and the music comes last as a single undivided step.
 * Listing the steps reads only the config text; the assets are loaded when the steps run.
 */
#include "app/scenes/GameScenePreload.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/SceneLoadSteps.h"
#include "engine/media/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/store/Json.h"

using engine::Resources;

namespace {

std::vector<std::string> PackageList(const char* key) {
    std::vector<std::string> out;
    const auto text = Resources::Shared().LoadText(GameScenePreload::kPackageConfig);
    if (!text) return out;
    const auto parsed = engine::Json::ParseValue(*text, GameScenePreload::kPackageConfig);
    if (!parsed) return out;
    const auto& doc = *parsed;
    // A const json object must hold the key before it is indexed, hence the order of these tests.
    // A missing text, failed parse or wrong type gives an empty list, which leaves the fixed paths
    // alone.
    if (!doc.is_object() || !doc.contains(key) || !doc[key].is_array()) return out;
    for (const auto& entry : doc[key])
        if (entry.is_string()) out.push_back(entry.get<std::string>());
    return out;
}

// True once every texture of the sprites is uploaded; about `kUploadPixels` more a call.
bool UploadSome(const std::vector<std::shared_ptr<const engine::Sprite>>& sprites) {
    std::set<const engine::Texture*> seen;
    for (const auto& sprite : sprites) {
        // Sprites of one atlas can share a texture, so repeats within a call are skipped.
        if (!sprite || !sprite->texture || !seen.insert(sprite->texture.get()).second) continue;
        if (!engine::Renderer::Current().PrepareSome(sprite->texture, GameScenePreload::kUploadPixels)) return false;
    }
    return true;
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
    ListPictures(steps);
    steps.Add([] { Resources::Shared().LoadAudioClip(kMusic); });
}

void GameScenePreload::ListPictures(engine::SceneLoadSteps& steps) {
    for (const std::string& path : Atlases()) {
        // The path is captured by value because the list it comes from is gone before the step
        // runs.
        steps.AddInPieces([path] { return Resources::Shared().DecodeSome(path, true, kBandPixels); });
        steps.AddInPieces([path] {
            const auto atlas = Resources::Shared().LoadSpriteAtlas(path);
            // An atlas that did not load counts as done, so the step is not repeated for it.
            return !atlas || UploadSome(atlas->GetSprites());
        });
    }
    for (const std::string& path : Pictures()) {
        steps.AddInPieces([path] { return Resources::Shared().DecodeSome(path, false, kBandPixels); });
        steps.AddInPieces([path] {
            const auto sprite = Resources::Shared().LoadSprite(path);
            return !sprite || UploadSome({sprite});
        });
    }
}
