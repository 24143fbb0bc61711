/*
 * Loads tile skins and backgrounds from a text asset of resource paths and hands them out by
 * index. FromAsset fills the two lists, and the getters share Clamped, which turns an out-of-range
 * index into the nearest entry.
 */
#include "play/SpritePackageCfg.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/store/Json.h"
#include "foundation/random/PlatformRandom.h"

namespace {

struct SpritePackagePaths {
    std::vector<std::string> atlasArr;
    std::vector<std::string> backgrounds;

    template <class V>
    void Members(V& v) {
        // These names are the keys of the JSON asset.
        v("atlasArr", atlasArr);
        v("backgrounds", backgrounds);
    }
};

template <class T>
std::shared_ptr<const T> Clamped(const std::vector<std::shared_ptr<const T>>& list, int index) {
    // Must come first: with an empty list the upper bound would be -1, below the lower one, which
    // std::clamp does not allow. With three entries, index -1 gives the first and 7 the last.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

std::shared_ptr<const engine::SpriteAtlas> SpritePackageCfg::GetSpriteAtlas(int skinId) const {
    return Clamped(atlasArr, skinId);
}

std::shared_ptr<const engine::Sprite> SpritePackageCfg::GetBackGround(int bgId) const {
    return Clamped(backgrounds, bgId);
}

std::shared_ptr<const engine::SpriteAtlas> SpritePackageCfg::GetRandomOne() const {
    // With a single atlas the clamp yields that one, whatever index is drawn.
    return Clamped(atlasArr, NxaUtils::PlatformRandom::Range(0, static_cast<int>(atlasArr.size()) - 1));
}

SpritePackageCfg SpritePackageCfg::FromAsset(std::string_view path) {
    SpritePackageCfg cfg;
    engine::Resources& resources = engine::Resources::Shared();
    const auto text = resources.LoadText(path);
    // A missing or unparsable asset gives an empty configuration, whose getters return null.
    if (!text) return cfg;
    const auto paths = engine::Json::FromJson<SpritePackagePaths>(*text, path);
    if (!paths) return cfg;
    // Skipped entries close up the list: if the second of three atlases does not load, skin id 1
    // gives the third.
    for (const std::string& atlas : paths->atlasArr)
        if (auto loaded = resources.LoadSpriteAtlas(atlas)) cfg.atlasArr.push_back(std::move(loaded));
    for (const std::string& bg : paths->backgrounds)
        if (auto loaded = resources.LoadSprite(bg)) cfg.backgrounds.push_back(std::move(loaded));
    return cfg;
}
