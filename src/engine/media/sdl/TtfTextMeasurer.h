#pragma once

#include <memory>

#include "engine/media/TextMeasurer.h"
#include "engine/media/sdl/TtfFonts.h"

namespace engine::sdl {

// Real glyph advances from the game's fonts, so that layout matches what the rasterizer draws.
class TtfTextMeasurer : public TextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<TtfFonts> fonts) : fonts_(std::move(fonts)) {}

    float Advance(char32_t codePoint, const Font* font, int size, bool bold, bool italic) const override;
    float LineHeight(const Font* font, int size) const override;

private:
    // SDL_ttf lays strings out with HarfBuzz (Debian's desktop build does; the browser's does not).
    static bool ShapesStrings();

    std::shared_ptr<TtfFonts> fonts_;
};

}  // namespace engine::sdl
