#pragma once

#include "engine/platform/sdl/SdlPlatform.h"

namespace engine::web {

// The SDL backend as a browser page: the language and model come from the browser, links open in
// a new tab (UrlLauncher's browser form).
class WebPlatform : public sdl::SdlPlatform {
public:
    std::string DeviceModel() const override;
    SystemLanguage Language() const override;
};

}  // namespace engine::web
