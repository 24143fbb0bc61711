#pragma once
// Puts the translation of its label's key ("^..." written in the label, or a custom key) into
// the label whenever it is enabled and whenever the language changes, and switches the label's
// font for the language: a font of its own for that language, else the game's language font.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18NFonts.h"

namespace NxaUtils::I18n {

class I18NText : public engine::Component {
public:
    std::string _customKey;
    bool _dontOverwrite = false;  // ignore the game's language font
    std::vector<std::string> _params;
    std::vector<I18NFonts> _fonts;  // overrides for this label, by language

    const std::string& key() const { return _key; }
    bool isValidKey() const { return _isValidKey; }
    // Reads the key from the label again first when `invalidateKey`.
    void updateTranslation(bool invalidateKey);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void _init();
    void _updateTranslation();
    void _preChangeFont();
    void _changeFont(const I18NFonts* f, bool forceChange);
    // The key from the label, else the custom key; false when neither is one.
    bool _readKey();

    std::string _key;
    engine::Handle<engine::Text> _text;
    bool _initialized = false;
    bool _isValidKey = false;
    std::shared_ptr<const engine::Font> _defaultFont;
    float _defaultLineSpacing = 1;
    int _defaultFontSize = 14;
    int _defaultMaxFontSize = 14;  // labels here have no best fit; kept for the font entries
    engine::TextAnchor _defaultAlignment = engine::TextAnchor::UpperLeft;
    engine::FontStyle _defaultFontStyle = engine::FontStyle::Normal;
    std::optional<engine::Signal<LanguageCode>::Id> _onLanguage;
    std::optional<engine::Signal<const I18NFonts*>::Id> _onFont;
};

}  // namespace NxaUtils::I18n
