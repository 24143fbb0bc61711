#include "foundation/i18n/I18NText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/i18n/I18N.h"

using namespace engine;

namespace NxaUtils::I18n {
namespace {

bool IsKey(const std::string& s) { return !s.empty() && s[0] == '^'; }

// The default anchor's row, on the side the entry asks for; a centred anchor stays.
TextAnchor Aligned(TextAnchor anchor, I18NAlignment side) {
    const int a = static_cast<int>(anchor);
    const int row = a / 3, column = a % 3;
    if (column == 1 || side == I18NAlignment::Center) return anchor;
    return static_cast<TextAnchor>(row * 3 + (side == I18NAlignment::Left ? 0 : 2));
}

}  // namespace

void I18NText::OnEnable() {
    if (!_initialized) _init();
    if (_initialized) _updateTranslation();
}

void I18NText::_init() {
    Text* label = GetComponent<Text>();
    if (label == nullptr) {
        Log::Error("{}: Text component was not found!", name());
        return;
    }
    _text = label;
    _initialized = true;
    _defaultFont = label->font();
    _defaultLineSpacing = label->lineSpacing();
    _defaultFontSize = _defaultMaxFontSize = label->fontSize();
    _defaultAlignment = label->alignment();
    _defaultFontStyle = label->fontStyle();
    _key = label->text();
    _preChangeFont();
    I18N* i18n = I18N::Instance();
    if (i18n && i18n->useCustomFonts()) _changeFont(i18n->customFont(), false);
    Handle<I18NText> self(this);
    _onLanguage = I18N::OnLanguageChanged.Connect([self](LanguageCode) {
        if (I18NText* t = self.get()) {
            t->_updateTranslation();
            t->_preChangeFont();
        }
    });
    _onFont = I18N::OnFontChanged.Connect([self](const I18NFonts* f) {
        if (I18NText* t = self.get()) t->_changeFont(f, false);
    });
    if (IsKey(_key)) {
        _isValidKey = true;
    } else if (IsKey(_customKey)) {
        _key = _customKey;
        _isValidKey = true;
    } else {
        Log::Warning("{}: Translation key was not found! Found {}", name(), _key);
    }
}

bool I18NText::_readKey() {
    const Text* label = _text.get();
    const std::string shown = label ? label->text() : "";
    if (IsKey(shown)) {
        _key = shown;
    } else if (IsKey(_customKey)) {
        _key = _customKey;
    } else {
        _key.clear();
        return false;
    }
    return true;
}

void I18NText::updateTranslation(bool invalidateKey) {
    if (!_initialized) return;
    if (invalidateKey) _isValidKey = _readKey();
    _updateTranslation();
}

void I18NText::_updateTranslation() {
    Text* label = _text.get();
    if (label == nullptr) return;
    if (!_isValidKey) _isValidKey = _readKey();
    const I18N* i18n = I18N::Instance();
    if (i18n == nullptr) return;
    label->SetText(i18n->getValue(_key, _params, ""));
}

void I18NText::_preChangeFont() {
    const I18N* i18n = I18N::Instance();
    if (i18n == nullptr) return;
    const auto it =
        std::find_if(_fonts.begin(), _fonts.end(), [&](const I18NFonts& f) { return f.lang == i18n->gameLang(); });
    if (it != _fonts.end()) {
        _changeFont(&*it, true);
    } else if (!_fonts.empty()) {
        // Another language's own entry may be on: without one for this language the label's own
        // settings come back.
        _changeFont(nullptr, true);
    }
}

void I18NText::_changeFont(const I18NFonts* f, bool forceChange) {
    if (_dontOverwrite && !forceChange) return;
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

void I18NText::OnDestroy() {
    if (_onLanguage) I18N::OnLanguageChanged.Disconnect(*_onLanguage);
    if (_onFont) I18N::OnFontChanged.Disconnect(*_onFont);
    _onLanguage.reset();
    _onFont.reset();
    if (_initialized) _changeFont(nullptr, true);
}

}  // namespace NxaUtils::I18n
