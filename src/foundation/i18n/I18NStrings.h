#pragma once
// A text for one language.
#include <string>

#include "foundation/i18n/LanguageCode.h"

namespace NxaUtils::I18n {

struct I18NStrings {
    LanguageCode language = LanguageCode::EN;
    std::string text;
};

}  // namespace NxaUtils::I18n
