#pragma once

#include <cstdint>

namespace engine::sdl {

// SDL's blend of an ARGB8888 picture onto ARGB8888, to the same bit. Colour- or alpha-modulated:
// src * mod, premultiplied, over dst, every product divided by 255 and truncated (SDL's own loop
// for it re-reads its flags per pixel and costs about 7 ns a pixel; a dimming panel over the
// whole screen took 6 ms of each frame). Plain white and opaque: SDL's other rounding, s * a / 256 +
// d * (255 - a) / 256, which its blit does one pixel a step.
struct ModulatedBlend {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    // Eight pixels a step where the processor can; the same pixels either way.
    bool wide = WideLanes();

    // Rows of `width` pixels; pitches in pixels. A `sourceStep` of 0 with `sourcePitch` 0 blends
    // one pixel everywhere (a stretched plain colour).
    void Blend(const std::uint32_t* source, int sourcePitch, int sourceStep, std::uint32_t* dest, int destPitch,
               int width, int height) const;
    // False for plain white and opaque, which SDL blends with its own (different) rounding.
    bool Modulates() const { return r != 255 || g != 255 || b != 255 || a != 255; }
    static bool WideLanes();
    // The blend of one pixel, as SDL computes it.
    std::uint32_t Pixel(std::uint32_t source, std::uint32_t dest) const;
};

}  // namespace engine::sdl
