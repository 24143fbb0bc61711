#include "foundation/i18n/I18NText.h"

#include "engine/core/GameObject.h"

using namespace engine;

namespace NxaUtils::I18n {
namespace {

// The default anchor's row, on the side the entry asks for; a centred anchor stays.
TextAnchor Aligned(TextAnchor anchor, I18NAlignment side) {
    const int a = static_cast<int>(anchor);
    const int row = a / 3, column = a % 3;
    if (column == 1 || side == I18NAlignment::Center) return anchor;
    return static_cast<TextAnchor>(row * 3 + (side == I18NAlignment::Left ? 0 : 2));
}

}  // namespace

bool I18NText::_bind() {
    Text* label = GetComponent<Text>();
    if (label == nullptr) return false;
    _text = label;
    _defaultFont = label->font();
    _defaultLineSpacing = label->lineSpacing();
    _defaultFontSize = _defaultMaxFontSize = label->fontSize();
    _defaultAlignment = label->alignment();
    _defaultFontStyle = label->fontStyle();
    return true;
}

std::string I18NText::_shownText() const {
    const Text* label = _text.get();
    return label ? label->text() : "";
}

void I18NText::_setText(const std::string& text) {
    if (Text* label = _text.get()) label->SetText(text);
}

void I18NText::_applyFont(const I18NFonts* f) {
    Text* label = _text.get();
    if (label == nullptr) return;
    // Every change starts from the label's own settings, so nothing one language set stays on
    // in the next.
    label->SetFont(f && f->font ? f->font : _defaultFont);
    label->SetLineSpacing(f && f->customLineSpacing ? f->lineSpacing : _defaultLineSpacing);
    label->SetFontSize(f && f->customFontSizeOffset
                           ? _defaultFontSize + _defaultFontSize * f->fontSizeOffsetPercent / 100
                           : _defaultFontSize);
    label->SetAlignment(f && f->customAlignment ? Aligned(_defaultAlignment, f->alignment) : _defaultAlignment);
    label->SetFontStyle(f && f->customFontStyle ? f->fontStyle : _defaultFontStyle);
}

}  // namespace NxaUtils::I18n
