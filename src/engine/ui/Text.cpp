/*
 * Holds a label's settings and turns them into lines on demand. Setters that change something
 * raise version_; layout() compares it and the rectangle's size with those the cached lines were
 * built under, and rebuilds through Build and Runs when either differs. A setting written without
 * Changed() would leave old lines in the cache. LinePosition then places a cached line by the
 * alignment.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Changed() { ++version_; }

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so asking for 0 when the size is already 1 does not raise the
    // version.
    size = std::max(size, 1);
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalOverflow o) {
    if (o == horizontal_) return;
    horizontal_ = o;
    Changed();
}

void Text::SetVerticalOverflow(VerticalOverflow o) {
    if (o == vertical_) return;
    vertical_ = o;
    Changed();
}

void Text::SetSupportRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    Changed();
}

std::vector<TextRun> Text::Runs() const {
    std::vector<TextRun> runs;
    if (richText_) {
        runs = RichText::Parse(text_);
    } else {
        runs.emplace_back();
        runs.back().text = text_;
    }
    const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    // Styles add up: a tag can make a run bold or italic, but cannot take away what fontStyle_
    // gives the whole label.
    for (TextRun& r : runs) {
        r.bold = r.bold || bold;
        r.italic = r.italic || italic;
    }
    return runs;
}

TextLayout Text::Build(bool wrap, float width) const {
    TextLayout::Settings s;
    s.font = font_.get();
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.wrap = wrap;
    s.maxWidth = width;
    return TextLayout::Build(Runs(), s);
}

// The reference points at the cache, so a later call may overwrite what it shows. Without a
// RectTransform nothing is wrapped or truncated.
const TextLayout& Text::layout() const {
    const RectTransform* r = rectTransform();
    const Vector2 size = r ? r->size() : Vector2{};
    if (cachedVersion_ == version_ && cachedSize_ == size) return cached_;
    cached_ = Build(horizontal_ == HorizontalOverflow::Wrap && r, size.x);
    if (vertical_ == VerticalOverflow::Truncate && r) {
        float used = 0;
        size_t fit = 0;
        while (fit < cached_.lines.size() && used + cached_.lines[fit].height <= size.y + 1e-3f)
            used += cached_.lines[fit++].height;
        cached_.lines.resize(fit);
        cached_.height = used;
        cached_.width = 0;
        for (const auto& line : cached_.lines) cached_.width = std::max(cached_.width, line.width);
    }
    cachedVersion_ = version_;
    cachedSize_ = size;
    return cached_;
}

float Text::preferredWidth() const { return Build(false, 0).width; }

float Text::preferredHeight() const { return Build(false, 0).height; }

Vector2 Text::LinePosition(int index) const {
    const TextLayout& l = layout();
    if (index < 0 || index >= static_cast<int>(l.lines.size())) return {};
    const RectTransform* r = rectTransform();
    const Rect rect = r ? r->rect() : Rect{};
    const int column = static_cast<int>(alignment_) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment_) / 3;     // upper, middle, lower
    const float x = rect.xMin() + (rect.width - l.lines[static_cast<size_t>(index)].width) * 0.5f * column;
    float top = rect.yMax() - (rect.height - l.height) * 0.5f * row;
    for (int i = 0; i < index; ++i) top -= l.lines[static_cast<size_t>(i)].height;
    return {x, top};
}

std::string Text::shownText() const { return richText_ ? RichText::PlainText(text_) : text_; }

}  // namespace engine
