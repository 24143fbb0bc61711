#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/media/Font.h"
#include "engine/media/Texture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// The label's own style, which rich-text runs change piece by piece.
struct TextStyle {
    enum class Align { Left, Center, Right };

    const Font* font = nullptr;  // null: the game's text font
    int fontSize = 30;
    Color color = Color::white();  // for runs without a colour of their own
    Align align = Align::Left;     // of each line within the widest
};

// Turns laid-out text into a picture: one pixel per canvas unit, lines stacked from the top and
// aligned within the widest, `slack` extra pixels on the right for slanted letters. A font
// backend installs one; without it labels show nothing.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Null when there is nothing to show.
    virtual std::shared_ptr<Texture> Rasterize(const std::vector<TextRun>& runs, const TextLayout& layout,
                                               const TextStyle& style) const = 0;
    static int Slack(int fontSize) { return (fontSize + 4) / 5; }

    // Null until a backend installs one.
    static const TextRasterizer* Current();
    static std::unique_ptr<TextRasterizer> Install(std::unique_ptr<TextRasterizer> rasterizer);
};

}  // namespace engine
