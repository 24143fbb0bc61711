#include "engine/media/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::sdl {

std::shared_ptr<Texture> SdlImageCodec::Decode(const AssetFile& file) {
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto t = std::make_shared<Texture>();
    t->name = file.path;
    t->width = rgba->w;
    t->height = rgba->h;
    t->pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy_n(row, rgba->w * 4, t->pixels.begin() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return t;
}

bool SdlImageCodec::SavePng(const Texture& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() < size_t(image.width) * image.height * 4) {
        Log::Error("Cannot write {}: the picture has no pixels", file.string());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) Log::Error("Cannot write {}: {}", file.string(), IMG_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

Decoders SdlImageCodec::WithImages() {
    Decoders d = Decoders::Headless();
    d.texture = &SdlImageCodec::Decode;
    return d;
}

}  // namespace engine::sdl
