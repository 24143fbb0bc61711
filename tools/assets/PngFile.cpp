/*
 * Saves canvases as PNG files and loads them back through SDL surfaces, reporting failures as
 * exceptions.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/media/EdgeBleed.h"

namespace assetgen {

void PngFile::Save(const Canvas& c, const std::filesystem::path& file) {
    std::vector<uint8_t> px = c.ToRgba8();
    // Works on the converted copy, so the caller's canvas keeps its pixels.
    engine::EdgeBleed::Apply(px.data(), c.Width(), c.Height());
    // The surface borrows px and does not copy it, so px must stay alive and unresized until the
    // surface is freed.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), c.Width(), c.Height(), 32, c.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(std::string("surface for ") + file.string() + ": " + SDL_GetError());
    std::filesystem::create_directories(file.parent_path());
    int rc = IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

Canvas PngFile::Load(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so a failed conversion does not leak it.
    SDL_FreeSurface(s);
    if (!rgba) throw std::runtime_error(std::string("surface conversion: ") + SDL_GetError());
    // The pitch is passed because surface rows may be padded beyond four bytes per pixel.
    Canvas c = Canvas::FromRgba8(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    return c;
}

}  // namespace assetgen
