/*
 * Keeps a label's text, style and box, and turns them into a picture lazily: the setters only mark
 * the picture stale, and the next Picture() or Draw() rasterizes it. Draw() then places the
 * picture in the box by the two alignments and carries it into the world through the object's
 * transform.
 */
#include "engine/media/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/media/SpriteMesh.h"

namespace engine {

// The picture, the stale flag and the count keep their defaults, so a copy rasterizes for itself
// on first use.
TextMesh::TextMesh(const TextMesh& other)
    : Copyable<TextMesh>(other),
      verticalAlign(other.verticalAlign),
      text_(other.text_),
      style_(other.style_),
      size_(other.size_) {}

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextMesh::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    dirty_ = true;
}

void TextMesh::SetSize(Vector2 size) {
    if (size == size_) return;
    size_ = size;
    dirty_ = true;
}

const std::shared_ptr<const Texture>& TextMesh::Picture() {
    if (dirty_) {
        dirty_ = false;
        picture_.reset();
        if (const TextRasterizer* r = TextRasterizer::Current(); r && !text_.empty()) {
            TextStyle style = style_;
            // Only the local copy takes the box's width, so style() still returns what was set.
            if (style.wrap && style.maxWidth <= 0) style.maxWidth = size_.x;
            picture_ = r->Rasterize(text_, style);
            ++rasterizeCount_;
        }
    }
    return picture_;
}

void TextMesh::Draw(DrawContext& context) {
    const auto& picture = Picture();
    if (!picture || picture->width <= 0 || picture->height <= 0) return;
    const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
    const float boxW = size_.x > 0 ? size_.x : w, boxH = size_.y > 0 ? size_.y : h;
    // Example: a picture 40 wide in a box 100 wide starts at x = -50 left, -20 centred or 30
    // right. y is the bottom edge.
    float x = -w / 2;  // centred
    if (style_.align == TextStyle::Align::Left) x = -boxW / 2;
    if (style_.align == TextStyle::Align::Right) x = boxW / 2 - w;
    float y = -h / 2;
    if (verticalAlign == VerticalAlign::Top) y = boxH / 2 - h;
    if (verticalAlign == VerticalAlign::Bottom) y = -boxH / 2;
    context.renderer.DrawImage(picture, {0, 0, w, h}, SpriteMesh::ToWorld({x, y, w, h}, transform().localToWorldMatrix()),
                               {1, 1, 1, context.alpha});
}

}  // namespace engine
