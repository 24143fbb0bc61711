#include "engine/media/sdl/LinearStretch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine::sdl {
namespace {

// Every output pixel equal to SDL_SoftStretchLinear's: random regions of random pictures, grown
// and shrunk to random sizes (equal widths or heights among them), each row asked for in a random
// span as a draw cut by the clip asks, and rows out of order.
TEST(LinearStretch, GivesThePixelsOfSdlsLinearStretch) {
    std::mt19937 rng(11);
    for (int round = 0; round < 150; ++round) {
        const int W = 1 + static_cast<int>(rng() % 300), H = 1 + static_cast<int>(rng() % 300);
        const int sw = 1 + static_cast<int>(rng() % W), sh = 1 + static_cast<int>(rng() % H);
        const int sx = static_cast<int>(rng() % (W - sw + 1)), sy = static_cast<int>(rng() % (H - sh + 1));
        const int dw = round % 10 == 0 ? sw : 1 + static_cast<int>(rng() % 700);
        const int dh = round % 10 == 5 ? sh : 1 + static_cast<int>(rng() % 700);
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(src && dst);
        auto* pixels = static_cast<Uint32*>(src->pixels);
        for (int i = 0; i < H * (src->pitch / 4); ++i) pixels[i] = rng();
        SDL_Rect region{sx, sy, sw, sh};
        ASSERT_EQ(SDL_SoftStretchLinear(src, &region, dst, nullptr), 0) << SDL_GetError();

        LinearStretch stretch(pixels + sy * (src->pitch / 4) + sx, src->pitch / 4, sw, sh, dw, dh);
        const int x0 = static_cast<int>(rng() % dw), x1 = x0 + 1 + static_cast<int>(rng() % (dw - x0));
        std::vector<Uint32> row(static_cast<size_t>(dw));
        int differ = 0;
        for (int i = 0; i < dh; ++i) {
            const int y = i % 7 == 3 ? dh - 1 - i : i;  // now and then a row from the other end
            stretch.Row(y, x0, x1, row.data());
            const auto* sdl = static_cast<const Uint32*>(dst->pixels) + y * (dst->pitch / 4);
            for (int x = x0; x < x1; ++x) differ += row[x - x0] != sdl[x];
        }
        EXPECT_EQ(differ, 0) << sw << "x" << sh << " at " << sx << "," << sy << " of " << W << "x" << H << " to " << dw
                             << "x" << dh << ", columns " << x0 << ".." << x1;
        SDL_FreeSurface(src);
        SDL_FreeSurface(dst);
    }
}

}  // namespace
}  // namespace engine::sdl
