/*
 * Keeps one process-wide backend, and OpenURL passes it a link only after UrlPolicy accepts it.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/UrlPolicy.h"

namespace engine {
namespace {

// Built on first use, so it exists even for callers running during static initialisation.
std::unique_ptr<Platform>& Installed() {
    static std::unique_ptr<Platform> platform = std::make_unique<HeadlessPlatform>();
    return platform;
}

}  // namespace

bool Platform::OpenURL(std::string_view url) {
    if (!UrlPolicy::IsOpenable(url)) {
        Log::Error("Refused to open the link \"{}\": only http and https links are opened", url.substr(0, 200));
        return false;
    }
    return LaunchUrl(std::string(url));
}

Platform& Platform::Current() { return *Installed(); }

std::unique_ptr<Platform> Platform::Install(std::unique_ptr<Platform> platform) {
    if (!platform) platform = std::make_unique<HeadlessPlatform>();
    // After the swap the parameter holds the previous backend, whose ownership passes to the
    // caller.
    std::swap(Installed(), platform);
    return platform;
}

}  // namespace engine
