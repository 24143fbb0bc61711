/*
 * Answers the game's questions about the device from fields that setters fill in, from SDL's
 * clipboard and from uname. SetScreenSize and SetSafeAreaInsets store their values apart, and
 * SafeArea combines them at each call, so the order of the setters does not matter.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <algorithm>

#include "engine/platform/AppVersion.h"
#include "engine/platform/SystemLanguage.h"

namespace engine::sdl {

std::string SdlPlatform::GetClipboard() const {
    // Without video the text last given to SetClipboard is returned; with it, SDL's clipboard
    // decides, which other programs can change too.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return clipboard_;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated the text for the caller, so it is freed once copied.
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

PixelSize SdlPlatform::ScreenSize() const { return screen_; }

PixelRect SdlPlatform::SafeArea() const {
    // An inset wider than half the screen would leave no safe area at all.
    const int top = std::min(insetTop_, screen_.height / 2), bottom = std::min(insetBottom_, screen_.height / 2);
    const int left = std::min(insetLeft_, screen_.width / 2), right = std::min(insetRight_, screen_.width / 2);
    // The origin is the bottom-left corner, so y is the bottom inset. On 720x1280 a top inset of
    // 900 is cut to 640, leaving a height of 640.
    return {left, bottom, std::max(0, screen_.width - left - right), std::max(0, screen_.height - top - bottom)};
}

void SdlPlatform::SetSafeAreaInsets(int top, int bottom, int left, int right) {
    insetTop_ = std::max(0, top);
    insetBottom_ = std::max(0, bottom);
    insetLeft_ = std::max(0, left);
    insetRight_ = std::max(0, right);
}

std::string SdlPlatform::AppVersion() const { return kAppVersion; }

}  // namespace engine::sdl
