/*
 * Builds the text's picture on demand and caches it until something that shapes it changes, and
 * lists the enabled texts for WorldRenderer.
 */
#include "engine/world/TextMesh.h"

#include "engine/media/TextRasterizer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

const std::shared_ptr<const Texture>& TextMesh::Picture() const {
    // Only the anchor's column matters here: values 1, 4 and 7 all give column 1 and share a
    // picture. Color, characterSize and the anchor's row are applied when drawing, so changing
    // them costs no new picture.
    const Look look{text, font.get(), fontSize, fontStyle, lineSpacing, static_cast<int>(anchor) % 3};
    if (look == shown_) return picture_;
    shown_ = look;
    picture_.reset();
    const TextRasterizer* rasterizer = TextRasterizer::Current();
    if (!rasterizer || text.empty()) return picture_;
    auto runs = RichText::Parse(text);
    const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    const bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    for (TextRun& r : runs) {
        // The component's style adds to the rich text's own and cannot switch a tag off.
        r.bold = r.bold || bold;
        r.italic = r.italic || italic;
    }
    TextLayout::Settings settings;
    settings.font = look.font;
    settings.fontSize = fontSize;
    settings.lineSpacing = lineSpacing;
    TextStyle style;
    style.font = look.font;
    style.fontSize = fontSize;
    style.align = static_cast<TextStyle::Align>(look.column);
    picture_ = rasterizer->Rasterize(runs, TextLayout::Build(runs, settings), style);
    return picture_;
}

void TextMesh::OnEnable() { WorldRegistry<TextMesh>::Add(this); }
void TextMesh::OnDisable() { WorldRegistry<TextMesh>::Remove(this); }

}  // namespace engine
