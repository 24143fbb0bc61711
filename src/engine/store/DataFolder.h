#pragma once

#include <filesystem>

namespace engine {

// Where the player's files live. Order of precedence: the folder given by the app
// (`--data-dir`), the environment variable PAIRPATH_DATA_DIR, then the per-user data folder
// of the platform ($XDG_DATA_HOME/pairpath, else ~/.local/share/pairpath).
class DataFolder {
public:
    static std::filesystem::path Path();
    static void SetOverride(const std::filesystem::path& dir);
    static void ClearOverride();
    // The per-user folder alone, ignoring the override and the environment variable.
    static std::filesystem::path PlatformDefault();
};

}  // namespace engine
