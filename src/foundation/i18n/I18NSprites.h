#pragma once
// A picture for one language.
#include <memory>

#include "engine/media/Sprite.h"
#include "foundation/i18n/LanguageCode.h"

namespace NxaUtils::I18n {

struct I18NSprites {
    LanguageCode language = LanguageCode::EN;
    std::shared_ptr<const engine::Sprite> image;
};

}  // namespace NxaUtils::I18n
