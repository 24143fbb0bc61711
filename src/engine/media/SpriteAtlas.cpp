/*
 * Stores sprites in a list, with a map from name to list index for lookup.
 */
#include "engine/media/SpriteAtlas.h"

namespace engine {

void SpriteAtlas::Add(std::shared_ptr<const Sprite> sprite) {
    if (!sprite) return;
    // The size before the push is the new sprite's index; a duplicate name keeps its old position.
    const auto [it, added] = byName_.try_emplace(sprite->name, sprites_.size());
    if (added)
        sprites_.push_back(std::move(sprite));
    else
        sprites_[it->second] = std::move(sprite);
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const auto it = byName_.find(std::string(spriteName));
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

}  // namespace engine
