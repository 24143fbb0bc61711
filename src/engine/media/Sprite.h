#pragma once

#include <memory>
#include <string>

#include "engine/media/Rect.h"
#include "engine/media/Texture.h"

namespace engine {

// Edges of a sprite, in texture pixels, that a sliced image keeps unstretched.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// A named region of a texture. `rect` is in texture pixels from the texture's top-left corner;
// `pivotX`/`pivotY` are normalised within the region (0.5, 0.5 is its centre).
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    SpriteBorder border;

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<const Texture> texture, std::string name);
};

}  // namespace engine
