/*
 * Chooses the folder for stored data by precedence: the override, then PAIRPATH_DATA_DIR, then the
 * platform default. Nothing is cached or created here, so a changed variable shows in the next
 * call.
 */
#include "engine/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>

namespace engine {
namespace {

std::mutex gMutex;
std::optional<std::filesystem::path> gOverride;

// An empty variable counts as unset, so it cannot produce an empty path.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// Without HOME the user database is asked, and the working directory is the last resort.
std::filesystem::path HomeFolder() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DataFolder::PlatformDefault() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "pairpath";
    }
    return HomeFolder() / ".local" / "share" / "pairpath";
}

std::filesystem::path DataFolder::Path() {
    {
        // The lock covers only the override; the environment is read after its release.
        std::lock_guard lock(gMutex);
        if (gOverride) return *gOverride;
    }
    if (const char* env = NonEmptyEnv("PAIRPATH_DATA_DIR")) return env;
    return PlatformDefault();
}

void DataFolder::SetOverride(const std::filesystem::path& dir) {
    std::lock_guard lock(gMutex);
    gOverride = dir;
}

void DataFolder::ClearOverride() {
    std::lock_guard lock(gMutex);
    gOverride.reset();
}

}  // namespace engine
