/*
 * Places a sprite around its pivot and hands it to SpriteMesh with the context's alpha applied.
 */
#include "engine/media/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    // Each axis falls back separately. A width of 100 with pivotX 0.5 runs from -50 to 50.
    const float w = size.x != 0 ? size.x : sprite->rect.width;
    const float h = size.y != 0 ? size.y : sprite->rect.height;
    return {-sprite->pivotX * w, -sprite->pivotY * h, w, h};
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite) return;
    Color tint = color;
    tint.a *= context.alpha;
    SpriteMesh::Draw(context.renderer, *sprite, LocalRect(), transform().localToWorldMatrix(), tint, drawMode);
}

}  // namespace engine
