#pragma once
// A sound for one language.
#include <memory>

#include "engine/media/AudioClip.h"
#include "foundation/i18n/LanguageCode.h"

namespace NxaUtils::I18n {

struct I18NSounds {
    LanguageCode language = LanguageCode::EN;
    std::shared_ptr<const engine::AudioClip> clip;
};

}  // namespace NxaUtils::I18n
