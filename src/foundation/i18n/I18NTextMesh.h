#pragma once
// Puts the translation of its text mesh's key ("^..." written in the mesh) into the mesh whenever
// it is enabled and whenever the language changes, and switches the mesh's font for the language:
// a font of its own for that language, else the game's language font.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/world/TextMesh.h"
#include "foundation/i18n/I18NTextBase.h"

namespace NxaUtils::I18n {

class I18NTextMesh : public I18NTextBase {
protected:
    bool _bind() override;
    bool _hasTarget() const override { return _text.get() != nullptr; }
    std::string _shownText() const override;
    void _setText(const std::string& text) override;
    void _applyFont(const I18NFonts* f) override;

private:
    engine::Handle<engine::TextMesh> _text;  // draws itself: no separate renderer
    std::shared_ptr<const engine::Font> _defaultFont;
    float _defaultLineSpacing = 1;
    int _defaultFontSize = 32;
    engine::TextAnchor _defaultAlignment = engine::TextAnchor::MiddleCenter;
    engine::FontStyle _defaultFontStyle = engine::FontStyle::Normal;
};

}  // namespace NxaUtils::I18n
