#pragma once

#include <cstdint>

namespace engine::sdl {

// A region of an ARGB8888 picture drawn onto any parallelogram (turned, mirrored), sampled for
// each output pixel whose centre falls inside it: bilinear between the four nearest source
// pixels, held at the region's edges so that pieces of one surface meet without a seam. Pixels
// outside come out clear. SDL's software renderer turns a picture by making a turned copy of it
// first, about 30 ns a pixel; this reads the picture in place.
class TurnedSampler {
public:
    struct Point {
        float x, y;
    };
    // The output positions of the region's top-left, top-right and bottom-left corners.
    TurnedSampler(const std::uint32_t* region, int pitch, int width, int height, Point topLeft, Point topRight,
                  Point bottomLeft);

    // False when the corners make no area.
    bool valid() const { return valid_; }
    // Columns [x0, x1) of output row y into `out`; the columns the picture covers in that row
    // into `first` and `last` (first >= last when none).
    void Row(int y, int x0, int x1, std::uint32_t* out, int* first, int* last) const;

private:
    const std::uint32_t* region_;
    int pitch_, width_, height_;
    bool valid_ = false;
    // Source position (in pixels, from the region's top left) of output point (0, 0), and its
    // change a column and a row to the right and down.
    double u0_ = 0, v0_ = 0, dudx_ = 0, dvdx_ = 0, dudy_ = 0, dvdy_ = 0;
};

}  // namespace engine::sdl
