#pragma once
// Puts the translation of its label's key ("^..." written in the label, or a custom key) into
// the label whenever it is enabled and whenever the language changes, and switches the label's
// font for the language: a font of its own for that language, else the game's language font.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18NTextBase.h"

namespace NxaUtils::I18n {

class I18NText : public I18NTextBase {
public:
    std::string _customKey;

protected:
    bool _bind() override;
    bool _hasTarget() const override { return _text.get() != nullptr; }
    std::string _shownText() const override;
    void _setText(const std::string& text) override;
    void _applyFont(const I18NFonts* f) override;
    const std::string& _fallbackKey() const override { return _customKey; }

private:
    engine::Handle<engine::Text> _text;
    std::shared_ptr<const engine::Font> _defaultFont;
    float _defaultLineSpacing = 1;
    int _defaultFontSize = 14;
    int _defaultMaxFontSize = 14;  // labels here have no best fit; kept for the font entries
    engine::TextAnchor _defaultAlignment = engine::TextAnchor::UpperLeft;
    engine::FontStyle _defaultFontStyle = engine::FontStyle::Normal;
};

}  // namespace NxaUtils::I18n
