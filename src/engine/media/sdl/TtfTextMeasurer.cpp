#include "engine/media/sdl/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <cmath>

namespace engine::sdl {

float TtfTextMeasurer::Advance(char32_t cp, const Font* font, int size, bool bold, bool italic) const {
    if (TtfFonts::IsInvisible(cp)) return 0.0f;
    if (fonts_->IsEmoji(cp)) return std::round(size * TtfFonts::kEmojiScale);
    TTF_Font* f = fonts_->Text(font, size, bold, italic);
    int advance = 0;
    if (!f || TTF_GlyphMetrics32(f, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return size * 0.5f;
    return static_cast<float>(advance);
}

float TtfTextMeasurer::LineHeight(const Font* font, int size) const {
    TTF_Font* f = fonts_->Text(font, size, false, false);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : size * 1.2f;
}

}  // namespace engine::sdl
