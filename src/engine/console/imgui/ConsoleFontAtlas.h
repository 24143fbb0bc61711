#pragma once
// The console's glyphs: one ImGui font atlas per font file for the process. A Chinese glyph set
// takes tens of milliseconds to rasterise, so it is built once, before the first frame, and
// shared by every console made later (tests make many).
#include <string>

struct ImFontAtlas;

namespace engine {

class ConsoleFontAtlas {
public:
    // Glyphs are this many pixels high at a 1280-pixel-high output; the console scales them.
    static constexpr float kPixels = 24.0f;

    // Built from `fontFile` (ImGui's own ASCII font, with a log line, when it cannot be read).
    static ImFontAtlas* Shared(const std::string& fontFile);
};

}  // namespace engine
