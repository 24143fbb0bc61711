#pragma once

#include <filesystem>

namespace engine {

// Where the game's assets are: the folder given by the app (`--assets DIR`), else a folder named
// "assets" next to the executable or up to three folders above it (so a build tree finds the
// source tree's assets).
class AssetsFolder {
public:
    static std::filesystem::path Path();
    static void SetOverride(const std::filesystem::path& dir);
    static void ClearOverride();
    // The search next to the executable alone; empty when nothing was found.
    static std::filesystem::path NextToExecutable();
};

}  // namespace engine
