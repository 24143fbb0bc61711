#include "engine/media/EdgeBleed.h"

#include <cstddef>

namespace engine {

void EdgeBleed::Apply(std::uint8_t* rgba, int width, int height) {
    const auto at = [width](int x, int y) { return (static_cast<std::size_t>(y) * width + x) * 4; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (rgba[at(x, y) + 3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                if (ny < 0 || ny >= height) continue;
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    if (nx < 0 || nx >= width) continue;
                    const std::uint8_t* q = &rgba[at(nx, ny)];
                    if (q[3] == 0) continue;
                    r += q[0], g += q[1], b += q[2], ++n;
                }
            }
            if (n == 0) continue;
            std::uint8_t* o = &rgba[at(x, y)];
            o[0] = static_cast<std::uint8_t>(r / n);
            o[1] = static_cast<std::uint8_t>(g / n);
            o[2] = static_cast<std::uint8_t>(b / n);
        }
    }
}

}  // namespace engine
