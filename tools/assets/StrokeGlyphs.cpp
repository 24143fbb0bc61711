/*
 * Builds characters out of stroked centre lines. Strokes looks up the paths of a character in a
 * box one unit wide and high, Glyph scales those points into a pixel box and turns each path into
 * a polyline shape, and the union of these is the figure. Word places one Glyph after another,
 * stepping by Advance, which also gives each letter its width.
 */
#include "StrokeGlyphs.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

using Path = std::vector<Point>;
constexpr float kDeg = 3.14159265f / 180;

// Points along an ellipse in the unit box, angles in degrees counter-clockwise from the right
// (90 is the top: y grows downwards).
Path Arc(float cx, float cy, float rx, float ry, float from, float to) {
    Path p;
    // One segment per ten degrees, but at least four. The bowl of '2' sweeps from 165 to -25, so
    // 190 degrees give 19 segments and 20 points.
    const int steps = std::max(4, static_cast<int>(std::abs(to - from) / 10));
    for (int i = 0; i <= steps; ++i) {
        const float a = (from + (to - from) * i / steps) * kDeg;
        p.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return p;
}

// The polyline also connects the last point of a with the first of b, so a gap between them
// becomes a straight stroke, as in the slanted leg of '2'.
Path Then(Path a, const Path& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Centre lines in a unit box: x to the right, y downwards.
std::vector<Path> Strokes(char c) {
    switch (c) {
        case '0': return {Arc(0.5f, 0.5f, 0.5f, 0.5f, 0, 360)};
        case '1': return {{{0.18f, 0.24f}, {0.56f, 0}, {0.56f, 1}}};
        case '2': return {Then(Arc(0.5f, 0.28f, 0.48f, 0.28f, 165, -25), {{0, 1}, {1, 1}})};
        case '3': return {Arc(0.48f, 0.25f, 0.44f, 0.25f, 150, -90), Arc(0.48f, 0.73f, 0.5f, 0.27f, 90, -155)};
        case '4': return {{{0.72f, 1}, {0.72f, 0}, {0, 0.68f}, {1, 0.68f}}};
        case '5': return {Then({{0.92f, 0}, {0.14f, 0}, {0.1f, 0.44f}}, Arc(0.5f, 0.67f, 0.5f, 0.33f, 140, -150))};
        case '6': return {Arc(0.5f, 0.68f, 0.5f, 0.32f, 0, 360), Arc(0.68f, 0.68f, 0.68f, 0.68f, 180, 75)};
        case '7': return {{{0, 0}, {1, 0}, {0.34f, 1}}};
        case '8': return {Arc(0.5f, 0.24f, 0.4f, 0.24f, 0, 360), Arc(0.5f, 0.72f, 0.5f, 0.28f, 0, 360)};
        case '9': return {Arc(0.5f, 0.32f, 0.5f, 0.32f, 0, 360), Arc(0.32f, 0.32f, 0.68f, 0.68f, 0, -105)};
        case 'C': return {Arc(0.56f, 0.5f, 0.52f, 0.5f, 50, 310)};
        case 'O': return {Arc(0.5f, 0.5f, 0.5f, 0.5f, 0, 360)};
        case 'M': return {{{0, 1}, {0, 0}, {0.5f, 0.62f}, {1, 0}, {1, 1}}};
        case 'B':
            return {Then(Then({{0, 1}, {0, 0}, {0.5f, 0}}, Arc(0.5f, 0.25f, 0.42f, 0.25f, 90, -90)), {{0, 0.5f}}),
                    Then(Then({{0.5f, 0.5f}}, Arc(0.55f, 0.75f, 0.45f, 0.25f, 90, -90)), {{0, 1}})};
        default: throw std::invalid_argument(std::string("no stroke figure for '") + c + "'");
    }
}

}  // namespace

float StrokeGlyphs::Advance(char c, float h) { return h * (c == 'M' ? 0.8f : c == 'O' ? 0.66f : 0.58f); }

Shape StrokeGlyphs::Glyph(char c, float x, float y, float w, float h, float halfWidth) {
    std::vector<Path> strokes = Strokes(c);
    auto place = [&](Path path) {
        // Only the points are scaled, so a narrow or wide box changes the proportions of the
        // figure but not its stroke thickness.
        for (Point& p : path) p = {x + p.x * w, y + p.y * h};
        return Shape::Polyline(path, halfWidth);
    };
    // Each case of Strokes yields at least one path and unknown characters throw, so the first
    // element exists.
    Shape out = place(strokes[0]);
    for (size_t i = 1; i < strokes.size(); ++i) out = out.Union(place(strokes[i]));
    return out;
}

Shape StrokeGlyphs::Word(const std::string& text, float x, float y, float h, float gap, float halfWidth) {
    // at() makes an empty text throw std::out_of_range, so the unchecked text[0] that follows has
    // a character to read.
    Shape out = Glyph(text.at(0), x, y, Advance(text[0], h), h, halfWidth);
    x += Advance(text[0], h) + gap;
    for (size_t i = 1; i < text.size(); ++i) {
        out = out.Union(Glyph(text[i], x, y, Advance(text[i], h), h, halfWidth));
        x += Advance(text[i], h) + gap;
    }
    return out;
}

}  // namespace assetgen
