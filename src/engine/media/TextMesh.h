#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/media/Drawable.h"
#include "engine/media/TextRasterizer.h"

namespace engine {

// A label placed by its object's transform: rich text in a box centred on the object's position.
// The text is turned into a picture only when the text or its style changes.
class TextMesh : public Copyable<TextMesh>, public Drawable {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    TextMesh() = default;
    TextMesh(const TextMesh& other);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);
    // Box in local units; zero fits the text. Wrapping uses the box's width.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    // The picture of the text (made now if the text changed); null when empty.
    const std::shared_ptr<const Texture>& Picture();
    // How often the picture was made.
    int rasterizeCount() const { return rasterizeCount_; }
    void Draw(DrawContext& context) override;

private:
    std::string text_;
    TextStyle style_;
    Vector2 size_;
    std::shared_ptr<const Texture> picture_;
    bool dirty_ = true;
    int rasterizeCount_ = 0;
};

}  // namespace engine
