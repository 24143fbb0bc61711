#pragma once
#include <filesystem>

#include "Canvas.h"

namespace assetgen {

class PngFile {
public:
    // Writes 8-bit RGBA with transparent edges bled (engine::EdgeBleed), so the game needs no
    // bleeding of its own. Throws with the path and SDL_image's reason when writing fails.
    static void Save(const Canvas& c, const std::filesystem::path& file);
    static Canvas Load(const std::filesystem::path& file);
};

}  // namespace assetgen
