#pragma once
// A label: a string in one font, size and colour, laid out in the rectangle. With rich text on,
// <b>, <i>, <size=N> and <color=#RRGGBB[AA]> style parts of it; malformed tags show as text.
// The layout is kept until the text, style or wrap width changes; `version()` counts those
// changes, so a renderer redraws a label's texture only when it moves on (colour and alpha are
// applied when drawing and do not count).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/media/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Copyable<Text, Graphic> {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<const Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font);
    int fontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    HorizontalOverflow horizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalOverflow o);
    VerticalOverflow verticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalOverflow o);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v);

    // The lines as laid out in the current rectangle (lines that do not fit are dropped when
    // truncating).
    const TextLayout& layout() const;
    // Size of the text on one line per paragraph, without wrapping.
    float preferredWidth() const;
    float preferredHeight() const;
    // Where line `index` begins, in local space: its left end at the top of the line.
    Vector2 LinePosition(int index) const;
    // The text as shown, markup removed.
    std::string shownText() const;
    uint64_t version() const { return version_; }
    // The styled pieces the layout is made of: the rich text (or the plain string) in the font
    // style. `layout()` pieces index into these.
    std::vector<TextRun> Runs() const;

private:
    TextLayout Build(bool wrap, float width) const;
    void Changed();

    std::string text_;
    std::shared_ptr<const Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow horizontal_ = HorizontalOverflow::Wrap;
    VerticalOverflow vertical_ = VerticalOverflow::Overflow;
    bool richText_ = true;
    uint64_t version_ = 0;

    mutable TextLayout cached_;
    mutable uint64_t cachedVersion_ = UINT64_MAX;
    mutable Vector2 cachedSize_;
};

}  // namespace engine
