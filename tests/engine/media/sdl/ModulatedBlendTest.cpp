#include "engine/media/sdl/ModulatedBlend.h"

#include "engine/media/sdl/LinearStretch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine::sdl {
namespace {

struct Mods {
    Uint8 r, g, b, a;
};

// The blend done in the renderer must leave the very pixels SDL's own blit leaves: random
// pictures over random backgrounds, for colour and alpha modulation alone and together, and for
// none (SDL's other rounding).
TEST(ModulatedBlend, LeavesTheSamePixelsAsSdlsBlit) {
    constexpr int kW = 131, kH = 96;  // not a whole number of four-pixel steps
    const Mods cases[] = {{255, 255, 255, 183}, {200, 90, 17, 255}, {12, 250, 128, 64},   {0, 0, 0, 1},
                          {255, 254, 255, 255}, {77, 77, 77, 0},    {255, 255, 255, 254}, {255, 255, 255, 255}};
    std::mt19937 rng(7);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(src && dst);
    for (const Mods& m : cases) {
        std::vector<Uint32> before(kW * kH), mine(kW * kH);
        auto* s = static_cast<Uint32*>(src->pixels);
        for (int i = 0; i < kW * kH; ++i) {
            s[i] = rng();
            if (i % 5 == 0) s[i] |= 0xFF000000;  // opaque and clear pixels, as pictures have
            if (i % 7 == 0) s[i] &= 0x00FFFFFF;
            before[i] = mine[i] = rng() | (i % 3 == 0 ? 0xFF000000 : 0);
        }
        std::copy(before.begin(), before.end(), static_cast<Uint32*>(dst->pixels));
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(src, m.r, m.g, m.b);
        SDL_SetSurfaceAlphaMod(src, m.a);
        ASSERT_EQ(SDL_BlitSurface(src, nullptr, dst, nullptr), 0);
        const auto* sdl = static_cast<const Uint32*>(dst->pixels);
        // Four and (where the processor has them) eight pixels a step, pictures and plain colours.
        for (const bool wide : {false, ModulatedBlend::WideLanes()}) {
            mine = before;
            ModulatedBlend{m.r, m.g, m.b, m.a, wide}.Blend(s, kW, 1, mine.data(), kW, kW, kH);
            int differ = 0;
            for (int i = 0; i < kW * kH; ++i) differ += sdl[i] != mine[i];
            EXPECT_EQ(differ, 0) << "mods " << int(m.r) << "," << int(m.g) << "," << int(m.b) << "," << int(m.a)
                                 << (wide ? " eight a step" : "");
        }
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// A plain colour stretched over an area (one source pixel, no step) blends like that colour
// blitted pixel by pixel.
TEST(ModulatedBlend, OnePixelEverywhereBlendsLikeAPictureOfIt) {
    std::mt19937 rng(3);
    std::vector<Uint32> background(64 * 10), plain, picture;
    for (Uint32& p : background) p = rng();
    const Uint32 white = 0xFFFFFFFF;
    const std::vector<Uint32> whites(64 * 10, white);
    for (const bool wide : {false, ModulatedBlend::WideLanes()}) {
        const ModulatedBlend blend{30, 200, 90, 140, wide};
        plain = picture = background;
        blend.Blend(&white, 0, 0, plain.data(), 64, 61, 10);  // 61 of each row of 64
        ModulatedBlend{30, 200, 90, 140, false}.Blend(whites.data(), 64, 1, picture.data(), 64, 61, 10);
        EXPECT_EQ(plain, picture);
        EXPECT_EQ(plain[63], background[63]);  // outside the width: untouched
        EXPECT_NE(plain[0], background[0]);
    }
}

// What SDL's software renderer leaves for a plain (unmodulated) blended copy, 1:1 and stretched
// with its linear filter, is what the stretch and blend done here leave: every alpha over
// random backgrounds, through the renderer's own path rather than a surface blit.
TEST(ModulatedBlend, APlainCopyLeavesWhatSdlsSoftwareRendererLeavesStraightAndStretched) {
    constexpr int kW = 256, kH = 40;  // x is the source alpha
    std::mt19937 rng(19);
    std::vector<Uint32> picture(kW * kH), background(300 * 200);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) picture[y * kW + x] = (Uint32(x) << 24) | (rng() & 0xFFFFFF);
    for (Uint32& p : background) p = rng();
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{kW, kH}, Size{293, 171}, Size{97, 23}}) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(out, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kW, kH);
        ASSERT_NE(texture, nullptr);
        SDL_UpdateTexture(texture, nullptr, picture.data(), kW * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        for (int y = 0; y < 200; ++y)
            std::copy_n(background.data() + y * 300, 300, static_cast<Uint32*>(out->pixels) + y * (out->pitch / 4));
        const SDL_Rect at{3, 5, size.w, size.h};
        ASSERT_EQ(SDL_RenderCopy(renderer, texture, nullptr, &at), 0) << SDL_GetError();
        SDL_RenderFlush(renderer);

        for (const bool wide : {false, ModulatedBlend::WideLanes()}) {
            std::vector<Uint32> mine = background;
            LinearStretch stretch(picture.data(), kW, kW, kH, size.w, size.h);
            std::vector<Uint32> row(static_cast<size_t>(size.w));
            for (int y = 0; y < size.h; ++y) {
                const Uint32* from = picture.data() + y * kW;
                if (size.w != kW) {
                    stretch.Row(y, 0, size.w, row.data());
                    from = row.data();
                }
                ModulatedBlend{255, 255, 255, 255, wide}.Blend(from, 0, 1, mine.data() + (at.y + y) * 300 + at.x, 0,
                                                               size.w, 1);
            }
            int differ = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 300; ++x)
                    differ += mine[y * 300 + x] != static_cast<const Uint32*>(out->pixels)[y * (out->pitch / 4) + x];
            EXPECT_EQ(differ, 0) << size.w << "x" << size.h << (wide ? " eight a step" : "");
        }
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(out);
    }
}

}  // namespace
}  // namespace engine::sdl
