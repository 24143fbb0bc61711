// Pictures loaded a band of rows at a time (the loader's slices): the same pixels as loaded
// whole, and a draw of a half-uploaded texture finishes it first.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"

namespace engine::sdl {
namespace {

// Every pixel different, alpha too, so a row out of place or a lost band shows.
Texture Pattern(int w, int h) {
    // The red byte steps by 7 and the green byte by 5, both odd, so neither repeats within 256
    // columns or rows. Sizes up to 256 x 256 therefore keep every pixel distinct.
    Texture t;
    t.name = "pattern";
    t.width = w, t.height = h;
    t.pixels.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &t.pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 7), p[1] = static_cast<std::uint8_t>(y * 5);
            // Alpha stays within 56..255, so no pixel of the pattern is fully clear and its colour
            // always counts.
            p[2] = static_cast<std::uint8_t>(x + y), p[3] = static_cast<std::uint8_t>(255 - (x * y) % 200);
        }
    return t;
}

// An 8-bit RGB PNG of the pattern's colours, with a colour key (tRNS) when asked.
void WriteRgbPng(const Texture& t, const std::filesystem::path& file, const png_color_16* key) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    // A fatal assertion returns from this helper only, not from the test that called it.
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, t.width, t.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The colour key must be set before png_write_info, which writes the chunks that come ahead of
    // the image data.
    if (key) png_set_tRNS(png, info, nullptr, 0, const_cast<png_color_16*>(key));
    png_write_info(png, info);
    std::vector<std::uint8_t> row(static_cast<size_t>(t.width) * 3);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x)
            std::copy_n(&t.pixels[(static_cast<size_t>(y) * t.width + x) * 4], 3, &row[static_cast<size_t>(x) * 3]);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

// The picture as SDL_image reads it, in RGBA.
std::vector<std::uint8_t> ReadBySdl(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // A failed load gives an empty vector, which the caller's size check turns into a test
    // failure.
    if (!loaded) return {};
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, the layout Pattern fills.
    // The conversion also turns a colour key into alpha 0.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be padded past w * 4 bytes, so rows are found by pitch and copied one
        // at a time.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        pixels.insert(pixels.end(), row, row + static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// A test's locals are destroyed before TearDown runs, so a renderer made in a test body is gone
// before SDL_Quit.
class BandedLoadTest : public ::testing::Test {
protected:
    void SetUp() override { SDL_Init(SDL_INIT_EVENTS); }
    void TearDown() override { SDL_Quit(); }
    TempFolder folder;
};

TEST_F(BandedLoadTest, APictureDecodedInBandsIsThePictureDecodedWhole) {
    const Texture source = Pattern(37, 53);
    ASSERT_TRUE(SdlImageCodec::SavePng(source, folder.Path() / "pic.png"));
    struct Case {
        long pixels;
        int minCalls;
    };
    // Expected calls are one for the file plus one per band. 37 * 5 pixels is 5 rows, so 53 rows
    // take 11 bands and 12 calls. A budget of 1 still advances a whole row, giving 54. 1 << 20
    // exceeds the picture's 1961 pixels, giving 2.
    for (const Case c : {Case{37 * 5, 12}, Case{1, 54}, Case{1 << 20, 2}}) {
        SCOPED_TRACE(c.pixels);
        Resources banded(folder.Path(), SdlImageCodec::WithImages());
        // Starts at 1 because the last call, the one returning true, ends the loop without being
        // counted in it.
        int calls = 1;
        while (!banded.DecodeSome("pic", false, c.pixels)) ++calls;
        EXPECT_GE(calls, c.minCalls) << "the file, then a band of rows a call";
        EXPECT_LE(calls, c.minCalls + 1);
        EXPECT_TRUE(banded.DecodeSome("pic", false, c.pixels)) << "cached: nothing left to do";
        const auto texture = banded.LoadTexture("pic");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width, 37);
        EXPECT_EQ(texture->height, 53);
        EXPECT_TRUE(texture->pixels == source.pixels);
        EXPECT_EQ(banded.LoadSprite("pic")->texture, texture) << "one texture for every load";
    }
}

TEST_F(BandedLoadTest, RgbPicturesReadAsSdlReadsThemWholeAndInBands) {
    const Texture source = Pattern(29, 31);
    // The key is a colour the pattern has (x = 3, y = 4): those pixels turn clear.
    const png_color_16 key{0, 21, 20, 7, 0};
    for (const bool keyed : {false, true}) {
        SCOPED_TRACE(keyed ? "colour key" : "opaque");
        const auto file = folder.Path() / (keyed ? "keyed.png" : "rgb.png");
        WriteRgbPng(source, file, keyed ? &key : nullptr);
        const std::vector<std::uint8_t> expected = ReadBySdl(file);
        // Checked first, since the index below would run past the end of an empty result.
        ASSERT_EQ(expected.size(), source.pixels.size());
        // Pixel (3, 4) is number 4 * 29 + 3 = 119, so its alpha is byte 479.
        EXPECT_EQ(expected[(4 * 29 + 3) * 4 + 3], keyed ? 0 : 255) << "the keyed colour";
        Resources whole(folder.Path(), SdlImageCodec::WithImages());
        const auto texture = whole.LoadTexture(file.stem().string());
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->pixels == expected);
        // A second Resources, so the picture is decoded again in bands and not found in the cache
        // of the first.
        Resources banded(folder.Path(), SdlImageCodec::WithImages());
        // Four rows a band: the 31 rows end in a short band of 3.
        while (!banded.DecodeSome(file.stem().string(), false, 29 * 4)) {
        }
        ASSERT_NE(banded.LoadTexture(file.stem().string()), nullptr);
        EXPECT_TRUE(banded.LoadTexture(file.stem().string())->pixels == expected);
    }
}

TEST_F(BandedLoadTest, ATruncatedFileEndsTheStepAndIsLeftToTheLoadToReport) {
    const Texture source = Pattern(64, 64);
    ASSERT_TRUE(SdlImageCodec::SavePng(source, folder.Path() / "whole.png"));
    std::ifstream in(folder.Path() / "whole.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The temporary stream closes at the end of this statement, so the half file is on disk before
    // anything reads it.
    std::ofstream(folder.Path() / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    LogCapture log;
    Resources r(folder.Path(), SdlImageCodec::WithImages());
    // An intact 64-row picture at 4 rows a band would need about 17 calls, so 100 is reached only
    // if the step never ends.
    int calls = 1;
    while (!r.DecodeSome("cut", false, 64 * 4) && calls < 100) ++calls;
    EXPECT_LT(calls, 100) << "the step ends";
    EXPECT_EQ(r.LoadTexture("cut"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Resource \"cut\" (texture) cannot be decoded as an image"))
        << "reported by the load";
    // The capture began before the decoding, so this also shows that the banded steps logged no
    // warning of their own.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // True means no work is left, not that a picture was loaded.
    EXPECT_TRUE(r.DecodeSome("missing", false, 1000)) << "nothing to wait for";
}

TEST_F(BandedLoadTest, AHalfUploadedTextureIsFinishedBeforeItIsDrawn) {
    auto out = SdlRenderer::Offscreen(720, 1280);
    ASSERT_NE(out, nullptr);
    const auto texture = std::make_shared<const Texture>(Pattern(40, 64));
    // A budget of 40 * 8 pixels is 8 rows, so the 64 rows make 8 bands and two calls leave most of
    // them still to upload.
    EXPECT_FALSE(out->PrepareSome(texture, 40 * 8)) << "making the texture is a piece";
    EXPECT_FALSE(out->PrepareSome(texture, 40 * 8)) << "then the first band";
    out->BeginFrame(Color{0, 0, 0, 1});
    // Opaque black under it; drawn 1:1 at the top-left corner of the canvas.
    out->DrawImage(texture, {0, 0, 40, 64}, Quad::FromRect({0, 1280 - 64, 40, 64}), Color::white());
    const Texture frame = out->ReadPixels();
    out->EndFrame();
    ASSERT_EQ(frame.width, 720);
    // A step of 9 over bands of 8 rows lands once in each band: rows 0, 9, 18 and so on to 63, the
    // last row.
    for (int y = 0; y < 64; y += 9)
        for (int x = 0; x < 40; x += 7) {
            const std::uint8_t* s = &texture->pixels[(static_cast<size_t>(y) * 40 + x) * 4];
            // Both pictures have their top row first, so the same x and y serve with a different
            // row width. At (7, 9) the source red is 49 and alpha 192, so about 36.9 is expected.
            const std::uint8_t* d = &frame.pixels[(static_cast<size_t>(y) * 720 + x) * 4];
            // Straight alpha over black.
            for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(d[ch], s[ch] * s[3] / 255.0, 2.0) << x << "," << y;
        }
    // Only the draw came between this call and the two that returned false, so the remaining bands
    // were uploaded by it.
    EXPECT_TRUE(out->PrepareSome(texture, 40 * 8)) << "the draw finished it";
}

}  // namespace
}  // namespace engine::sdl
