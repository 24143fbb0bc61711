// Triangles filled by the renderer itself: coverage by pixel centres with no seam or double edge
// between neighbours, the picture's own pixels at 1:1, and colours interpolated across.
#include "engine/media/sdl/TriangleRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

namespace engine::sdl {
namespace {

constexpr int kW = 64, kH = 48;

struct Surface {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kW * kH, 0xFF000000u);
    TriangleRaster::Target Target() { return {pixels.data(), kW, 0, 0, kW, kH}; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kW + x)]; }
};

TriangleRaster::Point P(float x, float y, float u = 0, float v = 0, std::uint8_t a = 255) {
    return {x, y, u, v, 255, 255, 255, a};
}

// Half-transparent white over black: a pixel drawn twice comes out brighter, one missed stays
// black. Fans of triangles around a point and random quads cut in two must cover each pixel of
// their inside exactly once, whatever the winding.
TEST(TriangleRaster, NeighboursShareTheirEdgeWithNoGapAndNoOverlap) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-5, kW + 5), y(-5, kH + 5);
    for (int round = 0; round < 200; ++round) {
        Surface fan;
        TriangleRaster raster;
        const TriangleRaster::Point c = P(x(rng), y(rng), 0, 0, 128);
        // A fan of six triangles around c closes on itself: corners a sixth of a turn apart (give or
        // take), each sector its own, so every pixel inside is covered once.
        std::uniform_real_distribution<float> jitter(-0.3f, 0.3f), radius(3, 60);
        TriangleRaster::Point ring[6];
        for (int i = 0; i < 6; ++i) {
            const float angle = (static_cast<float>(i) + jitter(rng)) * 3.14159265f / 3, r = radius(rng);
            ring[i] = P(c.x + r * std::cos(angle), c.y + r * std::sin(angle), 0, 0, 128);
        }
        for (int i = 0; i < 6; ++i) {
            const auto& a = ring[i];
            const auto& b = ring[(i + 1) % 6];
            if (i % 2)
                raster.Fill(fan.Target(), {}, c, a, b);
            else
                raster.Fill(fan.Target(), {}, b, a, c);  // the other winding
        }
        int twice = 0;
        for (const std::uint32_t p : fan.pixels) {
            const int red = (p >> 16) & 255;
            if (red != 0 && red != 128) ++twice;
        }
        EXPECT_EQ(twice, 0) << "round " << round;
    }
    // A rectangle in two halves, along either diagonal: exactly its pixels, each once; a centre on
    // its left edge is inside (the top-left rule).
    for (const bool other : {false, true}) {
        Surface s;
        TriangleRaster raster;
        const auto a = P(10.5f, 5.25f, 0, 0, 128), b = P(50.2f, 5.25f, 0, 0, 128), c = P(50.2f, 40.7f, 0, 0, 128),
                   d = P(10.5f, 40.7f, 0, 0, 128);
        if (other) {
            raster.Fill(s.Target(), {}, a, b, d);
            raster.Fill(s.Target(), {}, b, c, d);
        } else {
            raster.Fill(s.Target(), {}, a, b, c);
            raster.Fill(s.Target(), {}, a, c, d);
        }
        for (int yy = 0; yy < kH; ++yy)
            for (int xx = 0; xx < kW; ++xx) {
                const bool inside = xx + 0.5f >= 10.5f && xx + 0.5f < 50.2f && yy + 0.5f > 5.25f && yy + 0.5f < 40.7f;
                ASSERT_EQ((s.At(xx, yy) >> 16) & 255, inside ? 128u : 0u) << xx << "," << yy << (other ? " other" : "");
            }
    }
}

// A picture drawn 1:1 by two triangles is its own pixels (the nearest pixel of each centre), and
// a clip keeps the rest untouched.
TEST(TriangleRaster, APictureAtItsOwnSizeIsItsPixelsAndTheClipHolds) {
    std::vector<std::uint32_t> picture(20 * 10);
    std::mt19937 rng(5);
    for (auto& p : picture) p = rng() | 0xFF000000u;
    Surface s;
    TriangleRaster raster;
    const TriangleRaster::Source source{picture.data(), 20, 20, 10};
    auto target = s.Target();
    target.x1 = 25;  // the clip cuts the picture's last five columns
    const auto a = P(7, 3, 0, 0), b = P(27, 3, 1, 0), c = P(27, 13, 1, 1), d = P(7, 13, 0, 1);
    raster.Fill(target, source, a, b, c);
    raster.Fill(target, source, a, c, d);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool in = x >= 7 && x < 25 && y >= 3 && y < 13;
            ASSERT_EQ(s.At(x, y), in ? picture[static_cast<std::size_t>((y - 3) * 20 + x - 7)] : 0xFF000000u)
                << x << "," << y;
        }
}

// Colours between the corners: red to green along a triangle's edge, a blend of the three inside;
// a corner of clear alpha fades what is drawn toward it.
TEST(TriangleRaster, ColoursAreInterpolatedBetweenTheCorners) {
    Surface s;
    TriangleRaster raster;
    raster.Fill(s.Target(), {}, {0, 0, 0, 0, 255, 0, 0, 255}, {64, 0, 0, 0, 0, 255, 0, 255},
                {0, 48, 0, 0, 0, 0, 255, 255});
    const std::uint32_t nearRed = s.At(1, 0), middle = s.At(31, 0), nearGreen = s.At(60, 0);
    EXPECT_GT((nearRed >> 16) & 255, 240u);
    EXPECT_NEAR(static_cast<int>((middle >> 16) & 255), 128, 6);
    EXPECT_NEAR(static_cast<int>((middle >> 8) & 255), 128, 6);
    EXPECT_GT((nearGreen >> 8) & 255, 240u);
    EXPECT_GT(s.At(0, 45) & 255, 200u);  // near the blue corner
    Surface fade;
    raster.Fill(fade.Target(), {}, {0, 0, 0, 0, 255, 255, 255, 255}, {64, 0, 0, 0, 255, 255, 255, 0},
                {0, 48, 0, 0, 255, 255, 255, 255});
    EXPECT_GT((fade.At(2, 1) >> 16) & 255, 230u);
    EXPECT_LT((fade.At(58, 1) >> 16) & 255, 40u);
}

}  // namespace
}  // namespace engine::sdl
