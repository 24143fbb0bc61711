/*
 * Starts SDL_ttf on demand and turns rendered surfaces into trimmed canvases.
 */
#include "TtfSupport.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace assetgen {

void TtfSupport::Init() {
    // The check lets every font user call Init without starting the library twice.
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

Canvas TtfSupport::TakeSurface(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so a failed conversion does not leak it.
    SDL_FreeSurface(s);
    if (!rgba) throw std::runtime_error(std::string("surface conversion: ") + SDL_GetError());
    Canvas c = Canvas::FromRgba8(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    Rect r = c.OpaqueBounds();
    // Blank text has no visible pixels and stays untrimmed.
    return r.w > 0 ? c.Cropped(r) : c;
}

}  // namespace assetgen
