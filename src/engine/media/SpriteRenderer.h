#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/media/Color.h"
#include "engine/media/Drawable.h"
#include "engine/media/Sprite.h"
#include "engine/media/SpriteMesh.h"

namespace engine {

// Shows a sprite at its object's transform, the sprite's pivot on the object's position. `size`
// is in local units; zero means the sprite's own size in pixels. Sliced mode keeps the sprite's
// border unstretched.
class SpriteRenderer : public Copyable<SpriteRenderer>, public Drawable {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    Vector2 size;
    SpriteMesh::Mode drawMode = SpriteMesh::Mode::Simple;

    // The local rectangle the sprite covers.
    Rect LocalRect() const;
    void Draw(DrawContext& context) override;
};

}  // namespace engine
