#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/media/CanvasViewport.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/SystemLanguage.h"

namespace engine::sdl {

std::string SdlPlatform::GetClipboard() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return clipboard_;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlPlatform::SetClipboard(std::string_view text) {
    clipboard_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(clipboard_.c_str());
}

std::string SdlPlatform::DeviceModel() const {
    utsname u{};
    if (uname(&u) == 0) return std::string("Desktop ") + u.sysname + " " + u.machine;
    return "Desktop";
}

SystemLanguage SdlPlatform::Language() const { return LanguageFromEnvironment(); }

PixelSize SdlPlatform::ScreenSize() const { return {CanvasViewport::kCanvasWidth, CanvasViewport::kCanvasHeight}; }

PixelRect SdlPlatform::SafeArea() const { return {0, 0, CanvasViewport::kCanvasWidth, CanvasViewport::kCanvasHeight}; }

std::string SdlPlatform::AppVersion() const { return kAppVersion; }

}  // namespace engine::sdl
