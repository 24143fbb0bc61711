#include "foundation/i18n/I18NTextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"

using namespace engine;

namespace NxaUtils::I18n {
namespace {

// A mesh aligns its lines by its anchor's column, so the entry's side becomes that column; the
// row stays.
TextAnchor Aligned(TextAnchor anchor, I18NAlignment side) {
    const int row = static_cast<int>(anchor) / 3;
    return static_cast<TextAnchor>(row * 3 + static_cast<int>(side));
}

}  // namespace

bool I18NTextMesh::_bind() {
    TextMesh* mesh = GetComponent<TextMesh>();
    if (mesh == nullptr) return false;
    _text = mesh;
    _defaultFont = mesh->font;
    _defaultLineSpacing = mesh->lineSpacing;
    _defaultFontSize = mesh->fontSize;
    _defaultAlignment = mesh->anchor;
    _defaultFontStyle = mesh->fontStyle;
    return true;
}

std::string I18NTextMesh::_shownText() const {
    const TextMesh* mesh = _text.get();
    return mesh ? mesh->text : "";
}

void I18NTextMesh::_setText(const std::string& text) {
    if (TextMesh* mesh = _text.get()) mesh->text = text;
}

void I18NTextMesh::_applyFont(const I18NFonts* f) {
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

}  // namespace NxaUtils::I18n
