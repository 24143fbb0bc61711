#pragma once

#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/UrlLauncher.h"

namespace engine::sdl {

// The desktop platform: SDL's clipboard (an in-memory one when SDL has no video), links through
// the desktop's opener, the language from the environment. The screen the game sees is the
// renderer's canvas (the window's shape, in canvas units: CanvasViewport).
class SdlPlatform : public Platform {
public:
    std::string GetClipboard() const override;
    void SetClipboard(std::string_view text) override;

    std::string DeviceModel() const override;
    SystemLanguage Language() const override;
    PixelSize ScreenSize() const override;
    PixelRect SafeArea() const override;
    std::string AppVersion() const override;

    // Canvas pixels covered at each edge, to look at a phone's notch and home bar on the desktop.
    void SetSafeAreaInsets(int top, int bottom, int left, int right);
    bool Handheld() const override { return handheld_; }
    // To look at the desktop window as at a phone's screen (--handheld).
    void SetHandheld(bool handheld) { handheld_ = handheld; }
    bool HeldSideways() const override { return handheld_ && outputLandscape_; }
    // Whether the window (the output, not the canvas) is wider than tall.
    void SetOutputLandscape(bool landscape) { outputLandscape_ = landscape; }
    // The canvas size, whenever the window's shape changes it.
    void SetScreenSize(PixelSize size) { screen_ = size; }

    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }

protected:
    bool LaunchUrl(const std::string& url) override { return launcher_.Launch(url); }

private:
    std::string clipboard_;
    UrlLauncher launcher_;
    bool quit_ = false;
    PixelSize screen_{720, 1280};
    bool handheld_ = false;
    bool outputLandscape_ = false;
    int insetTop_ = 0, insetBottom_ = 0, insetLeft_ = 0, insetRight_ = 0;
};

}  // namespace engine::sdl
