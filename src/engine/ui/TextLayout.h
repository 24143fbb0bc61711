#pragma once

#include <string>
#include <vector>

#include "engine/media/Font.h"
#include "engine/media/TextMeasurer.h"
#include "engine/ui/RichText.h"

namespace engine {

// Rich text broken into lines: where each styled piece sits, and the size of the whole.
// Lines break at '\n', and when wrapping at spaces or beside wide (CJK) characters; a word wider
// than the line is broken between characters. No line begins with closing punctuation (。，！）…)
// or ends with opening punctuation (（「《): the neighbouring character moves down with it.
class TextLayout {
public:
    struct Settings {
        const Font* font = nullptr;
        int fontSize = 14;
        float lineSpacing = 1.0f;
        bool wrap = false;
        float maxWidth = 0.0f;  // used when wrapping
    };

    struct Piece {
        int run = 0;       // index into the runs laid out
        std::string text;  // UTF-8
        float x = 0.0f;    // from the line's left edge
        float width = 0.0f;
    };

    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;   // without trailing spaces
        float height = 0.0f;  // line height times line spacing
    };

    std::vector<Line> lines;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // all lines

    static TextLayout Build(const std::vector<TextRun>& runs, const Settings& settings,
                            const TextMeasurer& measurer = TextMeasurer::Current());
};

}  // namespace engine
