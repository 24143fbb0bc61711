#pragma once
struct SDL_Surface;

#include "Canvas.h"

namespace assetgen {

// Shared by the glyph sources: SDL_ttf start-up and glyph surfaces turned into canvases.
class TtfSupport {
public:
    static void Init();
    // Converts, trims to the visible pixels and frees the surface.
    static Canvas TakeSurface(SDL_Surface* s);
};

}  // namespace assetgen
