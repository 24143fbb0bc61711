#pragma once

#include <cstdint>
#include <vector>

namespace engine::sdl {

// A region of an ARGB8888 picture stretched to `width` x `height` with the very pixels
// SDL_SoftStretchLinear gives (16.16 steps, the first sample half a step in, rounded up; 7-bit
// weights; one truncation), made a row at a time and only where asked: a tween's passing size is
// stretched straight into the blend, for the part on screen, with no copy of the whole.
class LinearStretch {
public:
    LinearStretch(const std::uint32_t* region, int pitch, int sourceWidth, int sourceHeight, int width, int height);

    // Columns [x0, x1) of output row y into `out`. Rows are best asked for top to bottom: a
    // source row is filtered across once for all the output rows that use it.
    void Row(int y, int x0, int x1, std::uint32_t* out);

private:
    struct Tap {
        int index;       // first source pixel
        int next;        // the one after it, held at the edge
        std::int16_t w;  // weight of `next`, of 128
    };
    static Tap TapAt(long position, int size);
    // Source row `row` filtered across columns [x0, x1): 16-bit sums of 128ths, B, G, R, A.
    const std::uint16_t* Across(int row, int x0, int x1, int slot);

    const std::uint32_t* region_;
    int pitch_, sourceHeight_, width_, height_;
    long stepX_, stepY_;
    std::vector<Tap> columns_;
    std::vector<std::uint16_t> rows_[2];
    int rowOf_[2] = {-1, -1};
    int spanX0_ = -1, spanX1_ = -1;
};

}  // namespace engine::sdl
