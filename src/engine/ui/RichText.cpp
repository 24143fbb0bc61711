/*
 * Turns marked-up text into runs of uniform style in three passes. The text is first cut into
 * plain pieces and recognised tags, then closing tags are paired with opening ones on a stack, and
 * last the tokens are walked with a stack of active styles. Tags that found no partner are
 * appended as text under the style around them. Tokens only view the input, while the finished
 * runs own their text, so the input need only live through the call.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Size, Color };

struct Token {
    // For a tag this includes the brackets, so an unmatched one can be shown exactly as typed.
    std::string_view raw;
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Bold;
    int size = 0;
    Color color;
    bool matched = false;  // a tag that pairs with its partner; unmatched tags show as text
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for negative values, which plain char can give
        // for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::optional<Color> ParseColor(std::string_view value) {
    // The '#' is required here, unlike in Color::FromHex.
    if (value.empty() || value[0] != '#') return std::nullopt;
    return Color::FromHex(value);
}

std::optional<int> ParseSize(std::string_view value) {
    int size = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number: "12px" stops early and fails, as do an empty or
    // overflowing one. Zero is refused because a run's size 0 means the label's own size.
    if (ec != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
    return size;
}

// Reads the tag inside "<...>" (without the brackets); false when it is not one we know.
bool ReadTag(std::string_view inner, Token& token) {
    token.closing = !inner.empty() && inner[0] == '/';
    if (token.closing) inner.remove_prefix(1);
    const size_t eq = inner.find('=');
    const std::string_view name = inner.substr(0, eq);
    const bool hasValue = eq != std::string_view::npos;
    const std::string_view value = hasValue ? inner.substr(eq + 1) : std::string_view();
    if (EqualsNoCase(name, "b") || EqualsNoCase(name, "i")) {
        if (hasValue) return false;
        token.kind = EqualsNoCase(name, "b") ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    if (EqualsNoCase(name, "size") || EqualsNoCase(name, "color")) {
        token.kind = EqualsNoCase(name, "size") ? TagKind::Size : TagKind::Color;
        // A closing tag carries no value, so "/size" is accepted and "/size=3" is not.
        if (token.closing) return !hasValue;
        if (token.kind == TagKind::Size) {
            const auto size = ParseSize(value);
            if (!size) return false;
            token.size = *size;
        } else {
            const auto color = ParseColor(value);
            if (!color) return false;
            token.color = *color;
        }
        return true;
    }
    return false;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t start = 0;
    auto flushText = [&](size_t end) {
        if (end <= start) return;
        Token piece;
        piece.raw = text.substr(start, end - start);
        tokens.push_back(piece);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const size_t close = text.find('>', i + 1);
        // Without a '>' ahead no later '<' can close either, so the rest stays text.
        if (close == std::string_view::npos) break;
        // A '<' inside the candidate means this one was plain text.
        const size_t nextOpen = text.find('<', i + 1);
        if (nextOpen < close) continue;
        Token tag;
        tag.raw = text.substr(i, close - i + 1);
        tag.isTag = true;
        // On failure start stays put, so the rejected tag joins the surrounding plain piece.
        if (!ReadTag(text.substr(i + 1, close - i - 1), tag)) continue;
        flushText(i);
        tokens.push_back(tag);
        start = close + 1;
        i = close;
    }
    flushText(text.size());
    return tokens;
}

// Pairs each closing tag with the innermost open tag when that one is of the same kind.
void MatchTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner. A closing tag of another kind leaves
    // the stack alone: in "<b><i>x</b></i>" the </b> meets <i> and stays text, then </i> pairs
    // with <i>, and <b> is never matched.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (!t.isTag) continue;
        if (!t.closing) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
            tokens[open.back()].matched = true;
            t.matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    MatchTags(tokens);

    std::vector<TextRun> runs;
    // Points into tokens, which must not grow or move from here on.
    std::vector<const Token*> styles;
    // Builds the style from outermost to innermost, so an inner size or colour overrides an outer
    // one while bold and italic add up.
    auto current = [&] {
        TextRun run;
        for (const Token* s : styles) {
            switch (s->kind) {
                case TagKind::Bold: run.bold = true; break;
                case TagKind::Italic: run.italic = true; break;
                case TagKind::Size: run.size = s->size; break;
                case TagKind::Color: run.color = s->color; break;
            }
        }
        return run;
    };
    auto append = [&](std::string_view piece) {
        TextRun style = current();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.bold == style.bold && last.italic == style.italic && last.size == style.size &&
                last.color == style.color) {
                // Equal neighbours merge, so an unmatched tag shown as text does not split a run.
                last.text += piece;
                return;
            }
        }
        style.text = piece;
        runs.push_back(std::move(style));
    };
    for (const Token& t : tokens) {
        if (!t.isTag || !t.matched) {
            append(t.raw);
        } else if (!t.closing) {
            styles.push_back(&t);
        } else {
            // Matched pairs are properly nested, so the top entry is this tag's partner.
            styles.pop_back();
        }
    }
    return runs;
}

std::string RichText::PlainText(std::string_view text) {
    std::string plain;
    for (const auto& run : Parse(text)) plain += run.text;
    return plain;
}

}  // namespace engine
