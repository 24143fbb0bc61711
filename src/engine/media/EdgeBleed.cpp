#include "engine/media/EdgeBleed.h"

#include <bit>
#include <cstddef>
#include <vector>

namespace engine {

void EdgeBleed::Apply(std::uint8_t* rgba, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Labels are mostly empty: one bit per pixel that has alpha finds the few transparent pixels
    // that touch one.
    const int words = (width + 63) / 64;
    std::vector<std::uint64_t> seen(static_cast<std::size_t>(words) * height, 0);
    std::vector<char> rowSeen(height, 0);
    for (int y = 0; y < height; ++y) {
        std::uint64_t* row = &seen[static_cast<std::size_t>(y) * words];
        const std::uint8_t* p = rgba + y * stride;
        for (int x = 0; x < width; ++x) {
            if (p[x * 4 + 3] != 0) row[x >> 6] |= std::uint64_t{1} << (x & 63), rowSeen[y] = 1;
        }
    }
    // Per column, the colour sums and count of the pixels with alpha in the three rows around the
    // current one, slid down a row at a time. Only transparent pixels change, and they are never
    // counted, so changing them in place leaves the sums right.
    std::vector<int> column(static_cast<std::size_t>(width) * 4, 0);
    const auto slide = [&](int y, int sign) {
        if (y < 0 || y >= height || !rowSeen[y]) return;
        const std::uint8_t* p = rgba + y * stride;
        for (int x = 0; x < width; ++x) {
            const int on = p[x * 4 + 3] != 0 ? sign : 0;
            int* c = &column[static_cast<std::size_t>(x) * 4];
            c[0] += p[x * 4] * on, c[1] += p[x * 4 + 1] * on, c[2] += p[x * 4 + 2] * on, c[3] += on;
        }
    };
    slide(0, 1);
    std::vector<std::uint64_t> near(words);
    for (int y = 0; y < height; ++y) {
        slide(y - 2, -1);
        slide(y + 1, 1);
        const bool any = (y > 0 && rowSeen[y - 1]) || rowSeen[y] || (y + 1 < height && rowSeen[y + 1]);
        if (!any) continue;
        for (int w = 0; w < words; ++w) {
            std::uint64_t m = 0;
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                if (ny >= 0 && ny < height) m |= seen[static_cast<std::size_t>(ny) * words + w];
            }
            near[w] = m;
        }
        const std::uint64_t* own = &seen[static_cast<std::size_t>(y) * words];
        std::uint8_t* p = rgba + y * stride;
        for (int w = 0; w < words; ++w) {
            // A neighbour column on either side, carried across word edges.
            const std::uint64_t left = w > 0 ? near[w - 1] >> 63 : 0;
            const std::uint64_t right = w + 1 < words ? near[w + 1] << 63 : 0;
            std::uint64_t todo = (near[w] | near[w] << 1 | left | near[w] >> 1 | right) & ~own[w];
            while (todo) {
                const int x = w * 64 + std::countr_zero(todo);
                todo &= todo - 1;
                if (x >= width) break;
                int sum[4] = {0, 0, 0, 0};
                for (int nx = x > 0 ? x - 1 : 0; nx <= x + 1 && nx < width; ++nx) {
                    for (int c = 0; c < 4; ++c) sum[c] += column[static_cast<std::size_t>(nx) * 4 + c];
                }
                for (int c = 0; c < 3; ++c) p[x * 4 + c] = static_cast<std::uint8_t>(sum[c] / sum[3]);
            }
        }
    }
}

}  // namespace engine
