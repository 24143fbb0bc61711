#pragma once
#include <string>

#include "Shape.h"

namespace assetgen {

// Digits 0-9 and the letters of "COMBO" as round strokes: chunky, evenly weighted figures that
// take outlines and gradients like every other shape, with no font behind them.
class StrokeGlyphs {
public:
    // The figure fitted into the box (x, y, w, h) in pixels, strokes `halfWidth` thick on each side
    // of their centre line (they stick out of the box by that much). Throws for other characters.
    static Shape Glyph(char c, float x, float y, float w, float h, float halfWidth);
    // A word set left to right from (x, y), letters h high, `gap` pixels apart.
    static Shape Word(const std::string& text, float x, float y, float h, float gap, float halfWidth);
    // Width of a letter `h` high, as Word sets it.
    static float Advance(char c, float h);
};

}  // namespace assetgen
