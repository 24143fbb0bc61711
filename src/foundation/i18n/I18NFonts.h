#pragma once
// How one language draws its labels: a font and optional changes to spacing, size, alignment and
// style. Settings without their switch on stay at the label's own.
#include <memory>

#include "engine/media/Font.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/LanguageCode.h"

namespace NxaUtils::I18n {

enum class I18NAlignment { Left = 0, Center = 1, Right = 2 };

struct I18NFonts {
    LanguageCode lang = LanguageCode::EN;
    std::shared_ptr<const engine::Font> font;  // none: the label's own font
    bool customLineSpacing = false;
    float lineSpacing = 1;
    bool customFontSizeOffset = false;
    int32_t fontSizeOffsetPercent = 0;
    bool fontMaxSizeOffset = false;
    bool customAlignment = false;
    I18NAlignment alignment = I18NAlignment::Left;
    bool customFontStyle = false;
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
};

}  // namespace NxaUtils::I18n
