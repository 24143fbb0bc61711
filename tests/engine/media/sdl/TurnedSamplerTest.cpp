#include "engine/media/sdl/TurnedSampler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {
namespace {

using Point = TurnedSampler::Point;

// A 5 x 3 picture of distinct opaque pixels, drawn with its corners at whole pixels: upright,
// a quarter turn, mirrored. Every output pixel centre then lands on a source pixel centre, so
// each must be that pixel exactly, and everything outside must be clear.
TEST(TurnedSampler, WholePixelPlacementsCopyThePixelsExactly) {
    constexpr int kW = 5, kH = 3;
    std::vector<std::uint32_t> picture(kW * kH);
    for (int i = 0; i < kW * kH; ++i) picture[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203 + 7);
    struct Case {
        const char* name;
        Point topLeft, topRight, bottomLeft;
        // Which source pixel output pixel (x, y) shows, relative to the output origin 10, 20.
        std::uint32_t (*expect)(int x, int y, bool& inside, const std::uint32_t* pic);
    };
    const Case cases[] = {
        {"upright",
         {10, 20},
         {15, 20},
         {10, 23},
         [](int x, int y, bool& in, const std::uint32_t* pic) {
             in = x >= 0 && x < 5 && y >= 0 && y < 3;
             return in ? pic[y * 5 + x] : 0u;
         }},
        {"quarter turn",
         {13, 20},
         {13, 25},
         {10, 20},  // top edge now runs down the right side
         [](int x, int y, bool& in, const std::uint32_t* pic) {
             in = x >= 0 && x < 3 && y >= 0 && y < 5;
             return in ? pic[(2 - x) * 5 + y] : 0u;
         }},
        {"mirrored",
         {15, 20},
         {10, 20},
         {15, 23},
         [](int x, int y, bool& in, const std::uint32_t* pic) {
             in = x >= 0 && x < 5 && y >= 0 && y < 3;
             return in ? pic[y * 5 + (4 - x)] : 0u;
         }},
    };
    for (const Case& c : cases) {
        const TurnedSampler turned(picture.data(), kW, kW, kH, c.topLeft, c.topRight, c.bottomLeft);
        ASSERT_TRUE(turned.valid()) << c.name;
        for (int y = 17; y < 28; ++y) {
            std::vector<std::uint32_t> row(20, 0xDEADBEEF);
            int first = 0, last = 0;
            turned.Row(y, 5, 25, row.data(), &first, &last);
            int covered = 0;
            for (int x = 5; x < 25; ++x) {
                bool inside = false;
                const std::uint32_t want = c.expect(x - 10, y - 20, inside, picture.data());
                EXPECT_EQ(row[x - 5], want) << c.name << " at " << x << "," << y;
                if (inside) {
                    ++covered;
                    EXPECT_TRUE(x >= first && x < last) << c.name << " at " << x << "," << y;
                }
            }
            EXPECT_EQ(covered, std::max(0, last - first)) << c.name << " row " << y;
        }
    }
}

// Stretched four times across, each output pixel mixes the two source pixels by its distance,
// every channel on its own, rounded down as the blends round: (a * (256 - w) + b * w) / 256 with
// w in 256ths. Eight pixels, so runs of four are checked as well as single ones.
TEST(TurnedSampler, BetweenPixelsEachChannelIsMixedAndRoundedDown) {
    const std::uint32_t clear = 0x00000000u, tinted = 0x80FF4020u;  // a 128, r 255, g 64, b 32
    const std::vector<std::uint32_t> picture{clear, tinted};
    const TurnedSampler turned(picture.data(), 2, 2, 1, {0, 0}, {8, 0}, {0, 1});
    std::vector<std::uint32_t> row(8);
    int first = 0, last = 0;
    turned.Row(0, 0, 8, row.data(), &first, &last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 8);
    // Sample positions -0.375 .. 1.375 source pixels: weights towards the tinted pixel, clamped
    // at both ends.
    const int weights[8] = {0, 0, 32, 96, 160, 224, 256, 256};
    for (int x = 0; x < 8; ++x) {
        std::uint32_t want = 0;
        for (int shift = 0; shift < 32; shift += 8)
            want |= (((tinted >> shift) & 0xFFu) * static_cast<std::uint32_t>(weights[x]) / 256) << shift;
        EXPECT_EQ(row[static_cast<size_t>(x)], want) << x;
    }
    EXPECT_EQ(row[3], 0x305F180Cu) << "a 48, r 95, g 24, b 12";
}

// Turned by an angle, nothing outside the turned rectangle is drawn and nothing inside it is
// clear; corners that make no area draw nothing.
TEST(TurnedSampler, ATurnedRectangleCoversItsInsideOnly) {
    std::vector<std::uint32_t> picture(40 * 20, 0xFF336699u);
    const TurnedSampler turned(picture.data(), 40, 40, 20, {50, 30}, {84.64f, 50}, {40, 47.32f});  // 30 degrees
    ASSERT_TRUE(turned.valid());
    for (int y = 20; y < 80; ++y) {
        std::vector<std::uint32_t> row(100);
        int first = 0, last = 0;
        turned.Row(y, 0, 100, row.data(), &first, &last);
        for (int x = 0; x < 100; ++x) {
            // Centre in the rectangle's own axes (30 degrees: cos 0.866, sin 0.5).
            const float dx = x + 0.5f - 50, dy = y + 0.5f - 30;
            const float u = dx * 0.866f + dy * 0.5f, v = -dx * 0.5f + dy * 0.866f;
            if (u > 0.05f && u < 39.95f && v > 0.05f && v < 19.95f) {
                EXPECT_EQ(row[x], 0xFF336699u) << x << "," << y;
            }
            if (u < -0.05f || u > 40.05f || v < -0.05f || v > 20.05f) {
                EXPECT_EQ(row[x], 0u) << x << "," << y;
            }
        }
    }
    const TurnedSampler flat(picture.data(), 40, 40, 20, {0, 0}, {40, 0}, {80, 0});
    EXPECT_FALSE(flat.valid());
    std::vector<std::uint32_t> row(10, 1);
    int first = 0, last = 0;
    flat.Row(0, 0, 10, row.data(), &first, &last);
    EXPECT_GE(first, last);
    EXPECT_EQ(row, std::vector<std::uint32_t>(10, 0));
}

}  // namespace
}  // namespace engine::sdl
