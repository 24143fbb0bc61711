#pragma once

#include <cstdint>
#include <vector>

namespace engine::sdl {

// Triangles filled into an ARGB8888 surface, the work SDL's software geometry does at several
// times the cost: each output pixel whose centre is inside (top-left rule, so triangles sharing
// an edge neither overlap nor leave a gap) takes the picture's nearest pixel at its interpolated
// texture position, times its interpolated colour, blended as the renderer blends a tinted
// picture. A triangle of one colour (a flat face, a sprite) goes a row at a time through the
// vector blend; the scratch row is kept between calls.
class TriangleRaster {
public:
    struct Target {
        std::uint32_t* pixels;
        int pitch;           // in pixels
        int x0, y0, x1, y1;  // the clip, [x0, x1) x [y0, y1), inside the surface
    };
    // A picture's pixels; null pixels draw plain white (then tinted).
    struct Source {
        const std::uint32_t* pixels = nullptr;
        int pitch = 0, width = 1, height = 1;
    };
    // Output position, texture position (0..1 across the picture) and colour bytes.
    struct Point {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };

    void Fill(const Target& target, const Source& source, const Point& p0, const Point& p1, const Point& p2);

private:
    std::vector<std::uint32_t> row_;
};

}  // namespace engine::sdl
