#pragma once
// What a localized label and a localized text mesh share: the key ("^..." in the shown text, else
// a fallback key), its translation with params put back on every enable and language change, and
// the font entry for the language. Subclasses only know how to read and write their target.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "foundation/i18n/I18NFonts.h"

namespace NxaUtils::I18n {

class I18NTextBase : public engine::Component {
public:
    bool _dontOverwrite = false;  // ignore the game's language font
    std::vector<std::string> _params;
    std::vector<I18NFonts> _fonts;  // overrides for this target, by language

    const std::string& key() const { return _key; }
    bool isValidKey() const { return _isValidKey; }
    // Reads the key from the target again first when `invalidateKey`.
    void updateTranslation(bool invalidateKey);

protected:
    void OnEnable() override;
    void OnDestroy() override;

    // Finds the target and keeps its own settings; false when the object has none.
    virtual bool _bind() = 0;
    virtual bool _hasTarget() const = 0;
    virtual std::string _shownText() const = 0;
    virtual void _setText(const std::string& text) = 0;
    // Applies an entry on top of the target's own settings; null brings those settings back.
    virtual void _applyFont(const I18NFonts* f) = 0;
    // Used when the shown text holds no key.
    virtual const std::string& _fallbackKey() const;

private:
    void _init();
    void _updateTranslation();
    void _preChangeFont();
    void _changeFont(const I18NFonts* f, bool forceChange);
    // The key from the target, else the fallback key; false when neither is one.
    bool _readKey();

    std::string _key;
    bool _initialized = false;
    bool _isValidKey = false;
    std::optional<engine::Signal<LanguageCode>::Id> _onLanguage;
    std::optional<engine::Signal<const I18NFonts*>::Id> _onFont;
};

}  // namespace NxaUtils::I18n
