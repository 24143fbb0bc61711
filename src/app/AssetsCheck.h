#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// What the game cannot run without, looked for before anything starts: without the level table
// no level starts, and without the pictures and the tile skins the bot would play forever on an
// empty screen.
class AssetsCheck {
public:
    // Files under the assets folder, relative, that must be there and not be empty.
    static const std::vector<std::string>& Required();
    // Every required file that is missing or empty; the folder itself when it does not exist.
    static std::vector<std::string> Missing(const std::filesystem::path& folder);
    // One line naming what is missing, or "" when nothing is.
    static std::string Problem(const std::filesystem::path& folder);
};

}  // namespace app
