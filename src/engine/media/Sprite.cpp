/*
 * Builds a sprite covering a full texture; without a texture its rectangle stays empty.
 */
#include "engine/media/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<const Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // The size must be read before the pointer is moved away below.
    if (texture) sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
