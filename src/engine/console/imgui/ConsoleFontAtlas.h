#pragma once
// The console's glyphs: one ImGui font atlas per font file for the process. A Chinese glyph set
// takes tens of milliseconds to rasterise, so it is built when a console first opens, not at
// start-up, and shared by every console made later (tests make many). The font is checked first:
// a damaged file the game's own text library still reads can make ImGui's packer crash, so one
// whose tables or glyph boxes do not hold together is passed over (ASCII only, with a log line).
#include <string>

struct ImFontAtlas;

namespace engine {

class ConsoleFontAtlas {
public:
    // Glyphs are this many pixels high at a 1280-pixel-high output; the console scales them.
    static constexpr float kPixels = 24.0f;

    // The atlas for `fontFile`, not built yet (ImGui's own ASCII font, with a log line, when
    // the file cannot be read or fails its check).
    static ImFontAtlas* Shared(const std::string& fontFile);
    // Builds an atlas Shared() gave, once; before its console's first frame.
    static void Build(ImFontAtlas* atlas);
    // Why the font in `bytes` cannot be used for the console, or "" when it can.
    static std::string Check(const std::string& bytes);
};

}  // namespace engine
