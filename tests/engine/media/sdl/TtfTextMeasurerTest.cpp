#include "engine/media/sdl/TtfTextMeasurer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/media/sdl/TtfFonts.h"

namespace engine::sdl {
namespace {

// A label's pieces are placed by the measured advances and each drawn as one string: the two
// must agree, or a bold run leaves a gap before the text after it.
TEST(TtfTextMeasurer, RunsMeasureAsWideAsTheyAreDrawnInEveryStyle) {
    SDL_Init(SDL_INIT_EVENTS);
    std::string error;
    auto fonts = TtfFonts::Open(&error);
    ASSERT_NE(fonts, nullptr) << error;
    TtfTextMeasurer measurer(fonts);
    const std::u32string text = U"连连看PairPath！";
    const std::string utf8 = "连连看PairPath！";
    for (int size : {24, 30, 48}) {
        for (bool bold : {false, true}) {
            for (bool italic : {false, true}) {
                float measured = 0;
                for (char32_t c : text) measured += measurer.Advance(c, nullptr, size, bold, italic);
                int drawn = 0, h = 0;
                TTF_SizeUTF8(fonts->Text(nullptr, size, bold, italic), utf8.c_str(), &drawn, &h);
                EXPECT_LE(std::fabs(measured - static_cast<float>(drawn)), 2.0f)
                    << "size " << size << (bold ? " bold" : "") << (italic ? " italic" : "");
            }
        }
    }
    fonts.reset();
    SDL_Quit();
}

}  // namespace
}  // namespace engine::sdl
