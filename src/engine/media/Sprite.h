#pragma once

#include <memory>
#include <string>

#include "engine/media/Rect.h"
#include "engine/media/Texture.h"

namespace engine {

// A named region of a texture. `rect` is in texture pixels from the texture's top-left corner;
// `pivotX`/`pivotY` are normalised within the region (0.5, 0.5 is its centre). The border is the
// nine-slice inset in pixels: the edges that keep their size when a sliced image stretches.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float borderLeft = 0.0f;
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;

    bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<const Texture> texture, std::string name);
};

}  // namespace engine
