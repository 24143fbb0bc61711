#pragma once

#include "engine/platform/sdl/SdlPlatform.h"

namespace engine::web {

// The SDL backend as a browser page: the language and model come from the browser, links open in
// a new tab (UrlLauncher's browser form). A page on a touch screen is a handheld's: held
// sideways, it asks to be turned upright.
class WebPlatform : public sdl::SdlPlatform {
public:
    WebPlatform();
    std::string DeviceModel() const override;
    SystemLanguage Language() const override;
};

}  // namespace engine::web
