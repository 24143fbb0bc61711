#pragma once

#include <filesystem>
#include <memory>

#include "engine/media/Texture.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/Decoders.h"

namespace engine::sdl {

// Pictures through SDL2_image: decoding any format it knows into RGBA8 pixels, and writing PNGs.
class SdlImageCodec {
public:
    // Null when the bytes are not a picture SDL2_image can read (logged by the caller).
    static std::shared_ptr<Texture> Decode(const AssetFile& file);
    // False (and logged) when the file cannot be written.
    static bool SavePng(const Texture& image, const std::filesystem::path& file);
    // The headless decoders with this one for textures.
    static Decoders WithImages();
};

}  // namespace engine::sdl
