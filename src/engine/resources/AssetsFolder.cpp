/*
 * Finds the folder that holds the game's assets. Path prefers the override and otherwise searches
 * around the executable once, keeping that result for the rest of the run, even an empty one. A
 * mutex guards the override, so it may be changed from another thread.
 */
#include "engine/resources/AssetsFolder.h"

#include <mutex>
#include <optional>
#include <system_error>

namespace engine {
namespace {

std::mutex gMutex;
std::optional<std::filesystem::path> gOverride;

}  // namespace

std::filesystem::path AssetsFolder::NextToExecutable() {
#ifdef __EMSCRIPTEN__
    // The page's assets are preloaded here.
    return "/assets";
#else
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    auto folder = exe.parent_path();
    // For /w/build/bin/game this tries /w/build/bin, /w/build, /w and then the root.
    for (int up = 0; up <= 3 && !folder.empty(); ++up) {
        const auto candidate = folder / "assets";
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
        // The root's parent is the root itself, so going on would only repeat the same test.
        if (folder == folder.root_path()) break;
        folder = folder.parent_path();
    }
    return {};
#endif
}

std::filesystem::path AssetsFolder::Path() {
    {
        std::lock_guard lock(gMutex);
        if (gOverride) return *gOverride;
    }
    static const std::filesystem::path found = NextToExecutable();
    return found;
}

void AssetsFolder::SetOverride(const std::filesystem::path& dir) {
    std::lock_guard lock(gMutex);
    gOverride = dir;
}

void AssetsFolder::ClearOverride() {
    std::lock_guard lock(gMutex);
    gOverride.reset();
}

}  // namespace engine
