#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// One stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    int size = 0;                // 0: the label's own font size
    std::optional<Color> color;  // none: the label's own colour
    bool operator==(const TextRun&) const = default;
};

// The rich-text subset labels understand: <b>, <i>, <size=N>, <color=#RRGGBB> and
// <color=#RRGGBBAA>, each closed by its own closing tag and properly nested. Anything else that
// looks like a tag — unknown names, bad values, a closing tag without its opening one, an opening
// tag never closed — is shown as the text it is.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // The text as shown, markup removed.
    static std::string PlainText(std::string_view text);
};

}  // namespace engine
