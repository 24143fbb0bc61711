#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/media/Sprite.h"

namespace engine {

// A named set of sprites, kept in the order they were added.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

    // A later sprite of the same name replaces the earlier one.
    void Add(std::shared_ptr<const Sprite> sprite);
    // The sprite of that name, or nullptr.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;
    const std::vector<std::shared_ptr<const Sprite>>& GetSprites() const { return sprites_; }

private:
    std::string name_;
    std::vector<std::shared_ptr<const Sprite>> sprites_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace engine
