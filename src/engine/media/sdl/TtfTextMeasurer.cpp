#include "engine/media/sdl/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string_view>

namespace engine::sdl {

float TtfTextMeasurer::Advance(char32_t cp, const Font* font, int size, bool bold, bool italic) const {
    if (TtfFonts::IsInvisible(cp)) return 0.0f;
    if (fonts_->IsEmoji(cp)) return std::round(size * TtfFonts::kEmojiScale);
    TTF_Font* f = fonts_->Text(font, size, bold, italic);
    // SDL_ttf's made-up bold (a face that is not bold itself) reports each glyph a few pixels
    // wider than it draws a string of them when HarfBuzz lays the string out: measured so, every
    // bold run left a gap after it. Without HarfBuzz (the browser's build) the string takes
    // those wider advances, and labels measured narrower lost their last letters.
    if (bold && f && ShapesStrings()) {
        const char* face = TTF_FontFaceStyleName(f);
        if (face == nullptr || std::string_view(face).find("Bold") == std::string_view::npos)
            f = fonts_->Text(font, size, false, italic);
    }
    int advance = 0;
    if (!f || TTF_GlyphMetrics32(f, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return size * 0.5f;
    return static_cast<float>(advance);
}

bool TtfTextMeasurer::ShapesStrings() {
    static const bool shapes = [] {
        int major = 0, minor = 0, patch = 0;
        TTF_GetHarfBuzzVersion(&major, &minor, &patch);
        return major + minor + patch > 0;
    }();
    return shapes;
}

float TtfTextMeasurer::LineHeight(const Font* font, int size) const {
    TTF_Font* f = fonts_->Text(font, size, false, false);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : size * 1.2f;
}

}  // namespace engine::sdl
