/*
 * Checks an assets folder against a fixed list of files and words the result for the user. Problem
 * calls Missing, which walks Required, so a name added to that list is both checked and reported.
 * No state is kept beyond the list.
 */
#include "app/AssetsCheck.h"

#include <system_error>

namespace app {

const std::vector<std::string>& AssetsCheck::Required() {
    static const std::vector<std::string> files = {
        "config/levels.csv",  "config/SpritePackageCfg.json",
        "theme.json",         "atlas/ui.atlas.json",
        "atlas/ui.png",       "atlas/tile.atlas.json",
        "atlas/tile.png",     "atlas/img1.atlas.json",
        "atlas/img1.png",     "bg/home.png",
        "audio/bgm/bgm1.ogg",
    };
    return files;
}

std::vector<std::string> AssetsCheck::Missing(const std::filesystem::path& folder) {
    std::error_code ec;
    // The trailing slash marks the folder itself as missing; Problem compares against this exact
    // form, so the two must change together.
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return {folder.string() + "/"};
    std::vector<std::string> missing;
    for (const std::string& file : Required()) {
        const auto path = folder / file;
        if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0)
            missing.push_back(file);
    }
    return missing;
}

std::string AssetsCheck::Problem(const std::filesystem::path& folder) {
    const std::vector<std::string> missing = Missing(folder);
    if (missing.empty()) return {};
    // No required name ends in a slash, so this match can only be the entry for the folder itself.
    if (missing.size() == 1 && missing[0] == folder.string() + "/")
        return "Assets folder \"" + folder.string() + "\" does not exist (see --assets)";
    std::string line = "Assets folder \"" + folder.string() + "\" lacks ";
    for (size_t i = 0; i < missing.size(); ++i) line += (i ? ", " : "") + missing[i];
    return line + " (see --assets)";
}

}  // namespace app
