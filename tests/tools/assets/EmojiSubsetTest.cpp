// The cut-down emoji font the web page ships: every glyph the generator drew is in it, drawn
// pixel for pixel as the whole font draws it, at a small part of the whole font's size.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/sdl/FontLocator.h"
#include "tools/assets/AssetFolder.h"

namespace pptest {
namespace {

namespace fs = std::filesystem;

std::vector<char32_t> DrawnEmoji() {
    std::ifstream in(BuildDir() / "fonts" / "emoji-drawn.txt");
    std::vector<char32_t> out;
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.rfind("U+", 0) == 0) out.push_back(static_cast<char32_t>(std::stoul(item.substr(2), nullptr, 16)));
    }
    return out;
}

// The glyph's pixels, or empty when the font cannot draw it.
std::vector<unsigned char> Pixels(TTF_Font* font, char32_t cp, int* w, int* h) {
    if (!TTF_GlyphIsProvided32(font, cp)) return {};
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    std::vector<unsigned char> out;
    if (rgba) {
        *w = rgba->w, *h = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            out.insert(out.end(), row, row + static_cast<size_t>(rgba->w) * 4);
        }
        SDL_FreeSurface(rgba);
    }
    return out;
}

TEST(EmojiSubset, KeepsEveryDrawnGlyphAsTheWholeFontDrawsItAtAFractionOfItsSize) {
    std::string error;
    const auto whole = engine::sdl::FontLocator::Find(engine::sdl::FontLocator::EmojiFont(), &error);
    ASSERT_TRUE(whole) << error;
    const fs::path subset = BuildDir() / "fonts" / "NotoColorEmoji.ttf";
    ASSERT_TRUE(fs::is_regular_file(subset));
    const std::vector<char32_t> drawn = DrawnEmoji();
    // Every skin has 28 pictures; the stickers and icons come on top.
    ASSERT_GE(drawn.size(), 8u * 28u);
    EXPECT_LT(fs::file_size(subset) * 10, fs::file_size(*whole));

    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* a = TTF_OpenFont(whole->c_str(), 109);
    TTF_Font* b = TTF_OpenFont(subset.c_str(), 109);
    ASSERT_TRUE(a && b) << TTF_GetError();
    for (char32_t cp : drawn) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(cp));
        int wa = 0, ha = 0, wb = 0, hb = 0;
        const auto pa = Pixels(a, cp, &wa, &ha), pb = Pixels(b, cp, &wb, &hb);
        ASSERT_FALSE(pa.empty());
        ASSERT_FALSE(pb.empty()) << "missing from the subset";
        EXPECT_EQ(wa, wb);
        EXPECT_EQ(ha, hb);
        EXPECT_TRUE(pa == pb) << "drawn differently";
    }
    // What no skin shows is gone.
    EXPECT_FALSE(TTF_GlyphIsProvided32(b, 0x1F6BD));  // a toilet
    TTF_CloseFont(a);
    TTF_CloseFont(b);
    TTF_Quit();
}

}  // namespace
}  // namespace pptest
