/*
 * Turns a sprite and a local rectangle into DrawImage calls: one for a simple sprite, up to nine
 * for a sliced one. ToWorld moves the corners through the matrix, so rotation and scale apply to
 * each piece alike.
 */
#include "engine/media/SpriteMesh.h"

#include <algorithm>

namespace engine {

Quad SpriteMesh::ToWorld(const Rect& r, const Matrix4x4& m) {
    Quad q = Quad::FromRect(r);
    for (Vector2& c : q.corners) {
        const Vector3 w = m.MultiplyPoint({c.x, c.y, 0});
        c = {w.x, w.y};
    }
    return q;
}

void SpriteMesh::Fill(Renderer& renderer, const Rect& localRect, const Matrix4x4& m, Color color) {
    if (color.a <= 0) return;
    renderer.DrawImage(nullptr, {}, ToWorld(localRect, m), color);
}

void SpriteMesh::Draw(Renderer& renderer, const Sprite& sprite, const Rect& r, const Matrix4x4& m, Color tint,
                      Mode mode, float borderScale) {
    if (tint.a <= 0 || r.width == 0 || r.height == 0) return;
    const Rect& s = sprite.rect;
    const SpriteBorder& b = sprite.border;
    if (mode == Mode::Simple || !b.Any()) {
        renderer.DrawImage(sprite.texture, s, ToWorld(r, m), tint);
        return;
    }
    // Borders wider than the rectangle shrink together, as far as they must.
    float left = b.left * borderScale, right = b.right * borderScale;
    float bottom = b.bottom * borderScale, top = b.top * borderScale;
    const float w = std::abs(r.width), h = std::abs(r.height);
    // Both sides shrink by one factor, keeping their proportion: borders of 20 and 20 in a width
    // of 30 become 15 each, leaving no middle.
    if (left + right > w) {
        const float k = w / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > h) {
        const float k = h / (bottom + top);
        bottom *= k, top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // Source columns left to right; rows from the texture's top, so the local bottom row is last.
    const float sx[4] = {s.x, s.x + b.left, s.xMax() - b.right, s.xMax()};
    // Local y goes up while texture y goes down. For a source 100 high with bottom 10 and top 20
    // this is 100, 90, 20, 0, so row 0 takes the 10 pixels from y = 90.
    const float sy[4] = {s.yMax(), s.yMax() - b.bottom, s.y + b.top, s.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const Rect source{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
            // Pieces without area, such as the side of a missing border, cost no draw call.
            if (local.width <= 0 || local.height <= 0 || source.width <= 0 || source.height <= 0) continue;
            renderer.DrawImage(sprite.texture, source, ToWorld(local, m), tint);
        }
    }
}

}  // namespace engine
