#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One file found for a resource request, handed to a decoder.
struct AssetFile {
    std::string path;            // the path the game asked for ("audio/se/click")
    std::filesystem::path file;  // the file on disk
    std::string bytes;           // its whole content
};

}  // namespace engine
