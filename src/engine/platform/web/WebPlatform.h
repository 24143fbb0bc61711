#pragma once

#include "engine/platform/sdl/SdlPlatform.h"

namespace engine::web {

// The SDL backend as a browser page: the language and model come from the browser, links open in
// a new tab (UrlLauncher's browser form). A page on a touch screen is a handheld's: held
// sideways, it asks to be turned upright. A field being typed into gets the page's own text box.
class WebPlatform : public sdl::SdlPlatform {
public:
    WebPlatform();
    // The page's CSS env(safe-area-inset-*) (a notch, a home bar, with viewport-fit=cover), in
    // canvas units of the screen as it is now.
    PixelRect SafeArea() const override;
    // A focused field gets an HTML text box over it (page.js), so a phone's keyboard and IME type.
    void BeginTextEditing(const TextEditing& field) override;
    void EndTextEditing() override;
    EditorInput TakeEditorInput() override;
    std::string DeviceModel() const override;
    SystemLanguage Language() const override;

private:
    mutable PixelRect lastLogged_;
};

}  // namespace engine::web
