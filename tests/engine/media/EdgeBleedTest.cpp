/*
 * Compares EdgeBleed::Apply byte for byte with a slow reference on random pictures. The rule gives
 * each fully clear pixel the average colour of the pixels around it that are not clear, and leaves
 * its alpha at zero.
 */
#include "engine/media/EdgeBleed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace engine {
namespace {

// The rule as stated, pixel by pixel: what the fast version must give to the byte.
std::vector<std::uint8_t> Reference(std::vector<std::uint8_t> in, int w, int h) {
    const std::vector<std::uint8_t> src = in;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (src[(y * w + x) * 4 + 3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            // The bounds are clamped, so a corner pixel looks at four places at most and a
            // one-pixel strip stays in range.
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    const std::uint8_t* q = &src[(ny * w + nx) * 4];
                    // Alpha decides only whether a neighbour counts: one with alpha 1 weighs as
                    // much as an opaque one.
                    if (q[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += q[c];
                    ++n;
                }
            }
            // With no visible neighbour n is 0: the colour stays and nothing is divided. Otherwise
            // the average is rounded down, so 5 over 2 gives 2.
            for (int c = 0; n && c < 3; ++c) in[(y * w + x) * 4 + c] = static_cast<std::uint8_t>(sum[c] / n);
        }
    }
    return in;
}

TEST(EdgeBleedTest, MatchesThePixelRuleOnSparseAndDensePicturesOfAnyWidth) {
    std::mt19937 rng(7);
    // Widths around the 64-pixel words, one-pixel strips, and coverage from sparse to full.
    for (int w : {1, 2, 63, 64, 65, 130}) {
        for (int h : {1, 3, 17}) {
            for (int percent : {0, 3, 40, 100}) {
                std::vector<std::uint8_t> pic(static_cast<std::size_t>(w) * h * 4);
                for (std::size_t i = 0; i < pic.size(); i += 4) {
                    for (int c = 0; c < 3; ++c) pic[i + c] = static_cast<std::uint8_t>(rng());
                    pic[i + 3] =
                        static_cast<int>(rng() % 100) < percent ? static_cast<std::uint8_t>(1 + rng() % 255) : 0;
                }
                // Must come before Apply, which changes the picture in place.
                const auto want = Reference(pic, w, h);
                EdgeBleed::Apply(pic.data(), w, h);
                ASSERT_TRUE(pic == want) << w << " x " << h << " at " << percent << "%";
            }
        }
    }
}

}  // namespace
}  // namespace engine
