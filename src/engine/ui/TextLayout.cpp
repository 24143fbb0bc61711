#include "engine/ui/TextLayout.h"

#include <utf8.h>

#include <algorithm>
#include <string_view>

#include "engine/media/HeadlessTextMeasurer.h"

namespace engine {
namespace {

struct Glyph {
    char32_t code;
    int run;
    std::string utf8;
    float advance;
    float lineHeight;
};

std::vector<Glyph> Glyphs(const std::vector<TextRun>& runs, const TextLayout::Settings& s, const TextMeasurer& m) {
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        const int size = run.size > 0 ? run.size : s.fontSize;
        // Bad bytes in stored or pasted text show as U+FFFD instead of stopping the layout.
        const std::string valid = utf8::replace_invalid(run.text);
        for (auto it = valid.begin(); it != valid.end();) {
            const auto start = it;
            const char32_t code = utf8::unchecked::next(it);
            glyphs.push_back({code, static_cast<int>(r), std::string(start, it),
                              code == U'\n' ? 0.0f : m.Advance(code, s.font, size, run.bold, run.italic),
                              m.LineHeight(s.font, size)});
        }
    }
    return glyphs;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Punctuation that may not begin a line: it belongs to the character before it.
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view kClosing = U"。，、！？；：）」』】》…．〉〕］｝”’.,!?;:)]}";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Punctuation that may not end a line: it belongs to the character after it.
bool IsOpening(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【《〈〔［｛“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Whether a line may end before glyph `k` and the next begin with it: after a space or beside a
// wide character (anywhere inside a word when `insideWords`), leaving no closing mark at the head
// of the next line and no opening mark at the end of this one.
bool CanBreakBefore(const std::vector<Glyph>& g, size_t lineStart, size_t k, bool insideWords) {
    if (k <= lineStart || k >= g.size()) return false;
    if (!insideWords && !IsSpace(g[k - 1].code) && !HeadlessTextMeasurer::IsWide(g[k - 1].code) &&
        !HeadlessTextMeasurer::IsWide(g[k].code)) {
        return false;
    }
    if (IsClosing(g[k].code) || IsSpace(g[k].code)) return false;  // spaces stay at the end of a line
    size_t last = k;
    while (last > lineStart && IsSpace(g[last - 1].code)) --last;
    return last > lineStart && !IsOpening(g[last - 1].code);
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const Settings& settings, const TextMeasurer& measurer) {
    const std::vector<Glyph> glyphs = Glyphs(runs, settings, measurer);
    const float baseHeight = measurer.LineHeight(settings.font, settings.fontSize);
    TextLayout layout;

    auto emit = [&](size_t begin, size_t end) {
        Line line;
        float x = 0.0f;
        float tallest = 0.0f;
        size_t visibleEnd = end;
        while (visibleEnd > begin && (IsSpace(glyphs[visibleEnd - 1].code) || glyphs[visibleEnd - 1].code == U'\n')) {
            --visibleEnd;
        }
        for (size_t i = begin; i < end; ++i) {
            const Glyph& g = glyphs[i];
            if (g.code == U'\n') continue;
            tallest = std::max(tallest, g.lineHeight);
            if (line.pieces.empty() || line.pieces.back().run != g.run) line.pieces.push_back({g.run, "", x, 0.0f});
            line.pieces.back().text += g.utf8;
            line.pieces.back().width += g.advance;
            x += g.advance;
            if (i < visibleEnd) line.width = x;
        }
        line.height = (tallest > 0.0f ? tallest : baseHeight) * settings.lineSpacing;
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
    };

    const bool wrap = settings.wrap && settings.maxWidth > 0.0f;
    size_t lineStart = 0;
    float width = 0.0f;  // of the glyphs from lineStart, spaces included
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.code == U'\n') {
            emit(lineStart, i + 1);
            lineStart = i + 1;
            width = 0.0f;
            continue;
        }
        if (wrap && !IsSpace(g.code) && width + g.advance > settings.maxWidth && i > lineStart) {
            // Break at the last opportunity, or inside the word when there is none. A closing mark
            // that no longer fits takes the character before it down along.
            auto last = [&](bool insideWords) {
                size_t k = i;
                while (k > lineStart && !CanBreakBefore(glyphs, lineStart, k, insideWords)) --k;
                return k;
            };
            size_t breakAt = last(false);
            if (breakAt == lineStart) breakAt = last(true);
            if (breakAt == lineStart) breakAt = i;
            emit(lineStart, breakAt);
            lineStart = breakAt;
            width = 0.0f;
            for (size_t j = lineStart; j < i; ++j) width += glyphs[j].advance;
        }
        width += g.advance;
    }
    if (lineStart < glyphs.size() || layout.lines.empty() || glyphs.back().code == U'\n') {
        emit(lineStart, glyphs.size());
    }
    return layout;
}

}  // namespace engine
