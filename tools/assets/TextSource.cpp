/*
 * Holds a font open at one pixel size and renders strings with it, leaving library start-up and
 * surface conversion to TtfSupport.
 */
#include "TextSource.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "TtfSupport.h"

namespace assetgen {

TextSource::TextSource(const std::filesystem::path& fontFile, int pixelSize) {
    TtfSupport::Init();
    font_ = TTF_OpenFont(fontFile.c_str(), pixelSize);
    if (!font_) throw std::runtime_error("cannot open " + fontFile.string() + ": " + TTF_GetError());
}

TextSource::~TextSource() { TTF_CloseFont(font_); }

Canvas TextSource::Render(const std::string& utf8) const {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) throw std::runtime_error(std::string("text render: ") + TTF_GetError());
    // TakeSurface frees the surface, so it must not be freed again here.
    return TtfSupport::TakeSurface(s);
}

}  // namespace assetgen
