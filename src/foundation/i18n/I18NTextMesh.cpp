#include "foundation/i18n/I18NTextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/i18n/I18N.h"

using namespace engine;

namespace NxaUtils::I18n {
namespace {

bool IsKey(const std::string& s) { return !s.empty() && s[0] == '^'; }

// A mesh aligns its lines by its anchor's column, so the entry's side becomes that column; the
// row stays.
TextAnchor Aligned(TextAnchor anchor, I18NAlignment side) {
    const int row = static_cast<int>(anchor) / 3;
    return static_cast<TextAnchor>(row * 3 + static_cast<int>(side));
}

}  // namespace

void I18NTextMesh::OnEnable() {
    if (!_initialized) _init();
    if (_initialized) _updateTranslation();
}

void I18NTextMesh::_init() {
    TextMesh* mesh = GetComponent<TextMesh>();
    if (mesh == nullptr) {
        Log::Error("{}: Text component was not found!", name());
        return;
    }
    _text = mesh;
    _initialized = true;
    _defaultFont = mesh->font;
    _defaultLineSpacing = mesh->lineSpacing;
    _defaultFontSize = mesh->fontSize;
    _defaultAlignment = mesh->anchor;
    _defaultFontStyle = mesh->fontStyle;
    _key = mesh->text;
    _preChangeFont();
    I18N* i18n = I18N::Instance();
    if (i18n && i18n->useCustomFonts()) _changeFont(i18n->customFont(), false);
    Handle<I18NTextMesh> self(this);
    _onLanguage = I18N::OnLanguageChanged.Connect([self](LanguageCode) {
        if (I18NTextMesh* t = self.get()) {
            t->_updateTranslation();
            t->_preChangeFont();
        }
    });
    _onFont = I18N::OnFontChanged.Connect([self](const I18NFonts* f) {
        if (I18NTextMesh* t = self.get()) t->_changeFont(f, false);
    });
    if (IsKey(_key)) {
        _isValidKey = true;
    } else {
        Log::Warning("{}: Translation key was not found! Found {}", name(), _key);
    }
}

bool I18NTextMesh::_readKey() {
    const TextMesh* mesh = _text.get();
    const std::string shown = mesh ? mesh->text : "";
    _key = IsKey(shown) ? shown : "";
    return !_key.empty();
}

void I18NTextMesh::updateTranslation(bool invalidateKey) {
    if (!_initialized) return;
    if (invalidateKey) _isValidKey = _readKey();
    _updateTranslation();
}

void I18NTextMesh::_updateTranslation() {
    TextMesh* mesh = _text.get();
    if (mesh == nullptr) return;
    if (!_isValidKey) _isValidKey = _readKey();
    const I18N* i18n = I18N::Instance();
    if (i18n == nullptr) return;
    mesh->text = i18n->getValue(_key, _params, "");
}

void I18NTextMesh::_preChangeFont() {
    const I18N* i18n = I18N::Instance();
    if (i18n == nullptr) return;
    const auto it =
        std::find_if(_fonts.begin(), _fonts.end(), [&](const I18NFonts& f) { return f.lang == i18n->gameLang(); });
    if (it != _fonts.end()) {
        _changeFont(&*it, true);
    } else if (!_fonts.empty()) {
        // Another language's own entry may be on: without one for this language the mesh's own
        // settings come back.
        _changeFont(nullptr, true);
    }
}

void I18NTextMesh::_changeFont(const I18NFonts* f, bool forceChange) {
    if (_dontOverwrite && !forceChange) return;
    TextMesh* mesh = _text.get();
    if (mesh == nullptr) return;
    // Every change starts from the mesh's own settings, so nothing one language set stays on in
    // the next.
    mesh->font = f && f->font ? f->font : _defaultFont;
    mesh->lineSpacing = f && f->customLineSpacing ? f->lineSpacing : _defaultLineSpacing;
    mesh->fontSize = f && f->customFontSizeOffset
                         ? std::max(1, _defaultFontSize + _defaultFontSize * f->fontSizeOffsetPercent / 100)
                         : _defaultFontSize;
    mesh->anchor = f && f->customAlignment ? Aligned(_defaultAlignment, f->alignment) : _defaultAlignment;
    mesh->fontStyle = f && f->customFontStyle ? f->fontStyle : _defaultFontStyle;
}

void I18NTextMesh::OnDestroy() {
    if (_onLanguage) I18N::OnLanguageChanged.Disconnect(*_onLanguage);
    if (_onFont) I18N::OnFontChanged.Disconnect(*_onFont);
    _onLanguage.reset();
    _onFont.reset();
    if (_initialized) _changeFont(nullptr, true);
}

}  // namespace NxaUtils::I18n
