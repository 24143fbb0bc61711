#include "engine/world/TextMesh.h"

#include "engine/media/TextRasterizer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

const std::shared_ptr<const Texture>& TextMesh::Picture() const {
    if (text == shownText_ && fontSize == shownSize_) return picture_;
    shownText_ = text, shownSize_ = fontSize;
    picture_.reset();
    const TextRasterizer* rasterizer = TextRasterizer::Current();
    if (!rasterizer || text.empty()) return picture_;
    const auto runs = RichText::Parse(text);
    TextLayout::Settings settings;
    settings.fontSize = fontSize;
    TextStyle style;
    style.fontSize = fontSize;
    style.align = static_cast<TextStyle::Align>(static_cast<int>(anchor) % 3);
    picture_ = rasterizer->Rasterize(runs, TextLayout::Build(runs, settings), style);
    return picture_;
}

void TextMesh::OnEnable() { WorldRegistry<TextMesh>::Add(this); }
void TextMesh::OnDisable() { WorldRegistry<TextMesh>::Remove(this); }

}  // namespace engine
