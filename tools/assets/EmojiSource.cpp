/*
 * Opens an emoji font at one fixed size and renders code points from it as trimmed canvases.
 * Fitted goes through Glyph, so both throw for a missing glyph. Both also record the code point in
 * drawn_, which is mutable because drawing is const.
 */
#include "EmojiSource.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <stdexcept>

#include "TtfSupport.h"

namespace assetgen {

EmojiSource::EmojiSource(const std::filesystem::path& fontFile) {
    TtfSupport::Init();
    font_ = TTF_OpenFont(fontFile.c_str(), kNativeSize);
    if (!font_) throw std::runtime_error("cannot open " + fontFile.string() + ": " + TTF_GetError());
}

EmojiSource::~EmojiSource() { TTF_CloseFont(font_); }

bool EmojiSource::Has(char32_t cp) const { return TTF_GlyphIsProvided32(font_, cp) != 0; }

Canvas EmojiSource::Glyph(char32_t cp) const {
    if (!Has(cp)) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
        throw std::runtime_error(std::string("emoji font has no glyph ") + name);
    }
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
    if (!s) throw std::runtime_error(std::string("emoji render: ") + TTF_GetError());
    // Reached only after a successful render, so a failed one leaves no entry.
    drawn_.insert(cp);
    return TtfSupport::TakeSurface(s);
}

Canvas EmojiSource::Fitted(char32_t cp, int box, int size) const { return Glyph(cp).FittedSquare(box, size); }

}  // namespace assetgen
