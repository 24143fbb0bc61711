#pragma once
#include <cstdint>

namespace engine {

// Fully transparent pixels take the mean colour of their non-transparent neighbours (the eight
// around them), alpha staying 0, so that a picture drawn scaled blends towards its own colour at
// its edges instead of towards black. Done where a picture is made (the asset generator, the
// label rasterizer); the renderer uploads pictures as they are.
class EdgeBleed {
public:
    // 8-bit straight RGBA rows from the top, width x height, changed in place. Only transparent
    // pixels change and only opaque-ish ones are read, so the result is that of a separate copy.
    static void Apply(std::uint8_t* rgba, int width, int height);
};

}  // namespace engine
