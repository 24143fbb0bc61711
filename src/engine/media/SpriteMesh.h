#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/media/Color.h"
#include "engine/media/Rect.h"
#include "engine/media/Renderer.h"
#include "engine/media/Sprite.h"

namespace engine {

// Puts a sprite on screen: stretched whole, or nine-sliced so that its border keeps its size while
// the middle stretches. Rectangles are in the object's local units (y up) and placed by its
// local-to-world matrix, which maps to canvas units.
class SpriteMesh {
public:
    enum class Mode { Simple, Sliced };

    static void Draw(Renderer& renderer, const Sprite& sprite, const Rect& localRect, const Matrix4x4& localToWorld,
                     Color tint, Mode mode = Mode::Simple, float borderScale = 1.0f);
    // A plain rectangle of colour.
    static void Fill(Renderer& renderer, const Rect& localRect, const Matrix4x4& localToWorld, Color color);
    static Quad ToWorld(const Rect& localRect, const Matrix4x4& localToWorld);
};

}  // namespace engine
