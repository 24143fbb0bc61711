#pragma once

#include <memory>
#include <string_view>

#include "engine/media/Color.h"
#include "engine/media/Font.h"
#include "engine/media/Texture.h"

namespace engine {

// How a label's text is drawn: the base style that rich-text tags change piece by piece.
struct TextStyle {
    enum class Align { Left, Center, Right };

    const Font* font = nullptr;  // null: the game's text font
    int fontSize = 30;
    Color color = Color::White();
    float lineSpacing = 1.0f;
    bool wrap = false;
    float maxWidth = 0.0f;  // used when wrapping
    Align align = Align::Left;
    bool operator==(const TextStyle&) const = default;
};

// Turns rich text into a picture: a texture with pixels, one pixel per canvas unit, as wide and
// tall as the laid-out text. A font backend installs one; without it labels show nothing.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Null when there is nothing to show.
    virtual std::shared_ptr<Texture> Rasterize(std::string_view richText, const TextStyle& style) const = 0;

    // Null until a backend installs one.
    static const TextRasterizer* Current();
    static std::unique_ptr<TextRasterizer> Install(std::unique_ptr<TextRasterizer> rasterizer);
};

}  // namespace engine
