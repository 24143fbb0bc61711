#pragma once
// Puts the translation of its text mesh's key ("^..." written in the mesh) into the mesh whenever
// it is enabled and whenever the language changes, and switches the mesh's font for the language:
// a font of its own for that language, else the game's language font.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/world/TextMesh.h"
#include "foundation/i18n/I18NFonts.h"

namespace NxaUtils::I18n {

class I18NTextMesh : public engine::Component {
public:
    bool _dontOverwrite = false;  // ignore the game's language font
    std::vector<std::string> _params;
    std::vector<I18NFonts> _fonts;  // overrides for this mesh, by language

    const std::string& key() const { return _key; }
    bool isValidKey() const { return _isValidKey; }
    // Reads the key from the mesh again first when `invalidateKey`.
    void updateTranslation(bool invalidateKey);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void _init();
    void _updateTranslation();
    void _preChangeFont();
    void _changeFont(const I18NFonts* f, bool forceChange);
    // The key from the mesh; false when it holds none.
    bool _readKey();

    std::string _key;
    engine::Handle<engine::TextMesh> _text;  // draws itself: no separate renderer
    bool _initialized = false;
    bool _isValidKey = false;
    std::shared_ptr<const engine::Font> _defaultFont;
    float _defaultLineSpacing = 1;
    int _defaultFontSize = 32;
    engine::TextAnchor _defaultAlignment = engine::TextAnchor::MiddleCenter;
    engine::FontStyle _defaultFontStyle = engine::FontStyle::Normal;
    std::optional<engine::Signal<LanguageCode>::Id> _onLanguage;
    std::optional<engine::Signal<const I18NFonts*>::Id> _onFont;
};

}  // namespace NxaUtils::I18n
