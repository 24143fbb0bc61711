/*
 * Ties a text target to a translation key and keeps its text and font in step with the game
 * language. The first successful enable binds the target, reads the key and subscribes to both
 * I18N signals. Later enables and language changes write the translation again from the stored
 * key.
 */
#include "foundation/i18n/I18NTextBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "foundation/i18n/I18N.h"

using namespace engine;

namespace NxaUtils::I18n {
namespace {

bool IsKey(const std::string& s) { return !s.empty() && s[0] == '^'; }

}  // namespace

const std::string& I18NTextBase::_fallbackKey() const {
    static const std::string none;
    return none;
}

void I18NTextBase::OnEnable() {
    if (!_initialized) _init();
    if (_initialized) _updateTranslation();
}

// If binding fails, _initialized stays false and the next enable tries again.
void I18NTextBase::_init() {
    if (!_bind()) {
        Log::Error("{}: Text component was not found!", name());
        return;
    }
    _initialized = true;
    // Must be read before the first translation replaces the key in the target.
    _key = _shownText();
    _preChangeFont();
    I18N* i18n = I18N::Instance();
    // Instance may have just run init, whose signals came before the subscriptions below, so the
    // current font is fetched directly.
    if (i18n && i18n->useCustomFonts()) _changeFont(i18n->customFont(), false);
    Handle<I18NTextBase> self(this);
    _onLanguage = I18N::OnLanguageChanged.Connect([self](LanguageCode) {
        if (I18NTextBase* t = self.get()) {
            t->_updateTranslation();
            t->_preChangeFont();
        }
    });
    _onFont = I18N::OnFontChanged.Connect([self](const I18NFonts* f) {
        if (I18NTextBase* t = self.get()) t->_changeFont(f, false);
    });
    if (IsKey(_key)) {
        _isValidKey = true;
    } else if (IsKey(_fallbackKey())) {
        _key = _fallbackKey();
        _isValidKey = true;
    } else {
        Log::Warning("{}: Translation key was not found! Found {}", name(), _key);
    }
}

// A target that already shows its translation no longer holds a key, so this then takes the
// fallback key or clears _key.
bool I18NTextBase::_readKey() {
    const std::string shown = _hasTarget() ? _shownText() : "";
    if (IsKey(shown)) {
        _key = shown;
    } else if (IsKey(_fallbackKey())) {
        _key = _fallbackKey();
    } else {
        _key.clear();
        return false;
    }
    return true;
}

void I18NTextBase::updateTranslation(bool invalidateKey) {
    if (!_initialized) return;
    if (invalidateKey) _isValidKey = _readKey();
    _updateTranslation();
}

void I18NTextBase::_updateTranslation() {
    if (!_hasTarget()) return;
    // An unresolved key is looked for at every update, so one written into the target later is
    // picked up.
    if (!_isValidKey) _isValidKey = _readKey();
    const I18N* i18n = I18N::Instance();
    if (i18n == nullptr) return;
    _setText(i18n->getValue(_key, _params, ""));
}

void I18NTextBase::_preChangeFont() {
    const I18N* i18n = I18N::Instance();
    if (i18n == nullptr) return;
    const auto it =
        std::find_if(_fonts.begin(), _fonts.end(), [&](const I18NFonts& f) { return f.lang == i18n->gameLang(); });
    if (it != _fonts.end()) {
        _changeFont(&*it, true);
    } else if (!_fonts.empty()) {
        // Another language's own entry may be on: without one for this language the target's own
        // settings come back.
        _changeFont(nullptr, true);
    }
}

// _dontOverwrite blocks only the game's font; this target's own entries and the final restore pass
// forceChange.
void I18NTextBase::_changeFont(const I18NFonts* f, bool forceChange) {
    if (_dontOverwrite && !forceChange) return;
    if (_hasTarget()) _applyFont(f);
}

void I18NTextBase::OnDestroy() {
    if (_onLanguage) I18N::OnLanguageChanged.Disconnect(*_onLanguage);
    if (_onFont) I18N::OnFontChanged.Disconnect(*_onFont);
    _onLanguage.reset();
    _onFont.reset();
    // _initialized implies that _bind succeeded, so there are stored settings to give back to the
    // target.
    if (_initialized) _changeFont(nullptr, true);
}

}  // namespace NxaUtils::I18n
