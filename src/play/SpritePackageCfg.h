#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/media/SpriteAtlas.h"

// Tile skins and board backgrounds. Each skin atlas holds one picture per match id, named by the
// id in decimal; the skin named "img17" draws its tiles without a face.
class SpritePackageCfg {
public:
    std::vector<std::shared_ptr<const engine::SpriteAtlas>> atlasArr;
    std::vector<std::shared_ptr<const engine::Sprite>> backgrounds;

    // Clamped into the array; null when it is empty.
    std::shared_ptr<const engine::SpriteAtlas> GetSpriteAtlas(int skinId) const;
    std::shared_ptr<const engine::Sprite> GetBackGround(int bgId) const;
    // Any skin but the last.
    std::shared_ptr<const engine::SpriteAtlas> GetRandomOne() const;

    // The asset as text: {"atlasArr": ["atlas/pic0", ...], "backgrounds": ["bg/bg0", ...]}, each
    // entry a resource path. Entries that do not load are logged by the resources and left out.
    static SpritePackageCfg FromAsset(std::string_view path);
};
