#pragma once
#include <filesystem>

#include "Canvas.h"

namespace assetgen {

class PngFile {
public:
    // Throws with the path and SDL_image's reason when writing fails.
    static void Save(const Canvas& c, const std::filesystem::path& file);
    static Canvas Load(const std::filesystem::path& file);
};

}  // namespace assetgen
