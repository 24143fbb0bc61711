/*
 * Answers the engine's platform queries on the desktop. Screen size and safe area come from the
 * fixed canvas and the simulated insets, not from the real window, while the clipboard goes
 * through SDL once its video subsystem is up.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <algorithm>

#include "engine/media/CanvasViewport.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/SystemLanguage.h"

namespace engine::sdl {

std::string SdlPlatform::GetClipboard() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return clipboard_;
    char* text = SDL_GetClipboardText();
    // SDL hands over a buffer the caller must free, so the text is copied first.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlPlatform::SetClipboard(std::string_view text) {
    // Kept even when SDL takes the text, as it also supplies the terminated string SDL needs.
    clipboard_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(clipboard_.c_str());
}

std::string SdlPlatform::DeviceModel() const {
    utsname u{};
    // Gives for example "Desktop Linux x86_64".
    if (uname(&u) == 0) return std::string("Desktop ") + u.sysname + " " + u.machine;
    return "Desktop";
}

SystemLanguage SdlPlatform::Language() const { return LanguageFromEnvironment(); }

PixelSize SdlPlatform::ScreenSize() const { return {CanvasViewport::kCanvasWidth, CanvasViewport::kCanvasHeight}; }

PixelRect SdlPlatform::SafeArea() const {
    const int w = std::max(0, CanvasViewport::kCanvasWidth - insetLeft_ - insetRight_);
    const int h = std::max(0, CanvasViewport::kCanvasHeight - insetTop_ - insetBottom_);
    // The origin is the lower left corner: insets of 100 at the top and 40 at the bottom give a y
    // of 40 and a height 140 less than the canvas.
    return {insetLeft_, insetBottom_, w, h};
}

// Each edge is clamped by itself: a negative inset becomes 0, and one above half the canvas
// becomes half.
void SdlPlatform::SetSafeAreaInsets(int top, int bottom, int left, int right) {
    // An inset wider than the canvas would leave no safe area at all.
    insetTop_ = std::clamp(top, 0, CanvasViewport::kCanvasHeight / 2);
    insetBottom_ = std::clamp(bottom, 0, CanvasViewport::kCanvasHeight / 2);
    insetLeft_ = std::clamp(left, 0, CanvasViewport::kCanvasWidth / 2);
    insetRight_ = std::clamp(right, 0, CanvasViewport::kCanvasWidth / 2);
}

std::string SdlPlatform::AppVersion() const { return kAppVersion; }

}  // namespace engine::sdl
