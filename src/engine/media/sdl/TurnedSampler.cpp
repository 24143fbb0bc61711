/*
 * Draws a picture through the inverse of its placement: the constructor turns the three corners
 * into a linear map from output points back to source pixels, and Row walks one output row with
 * it. Row first cuts the asked columns down to those whose centres land inside the region, then
 * steps through them in fixed point, blending four source pixels for each. When the corners give
 * no usable map, valid_ stays false and Row yields clear pixels and an empty span.
 */
#include "engine/media/sdl/TurnedSampler.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Narrows [x0, x1) to the columns x where centre + x * step lies in [0, size).
void Within(double centre, double step, double size, int& x0, int& x1) {
    if (step == 0) {
        if (!(centre >= 0 && centre < size)) x1 = x0;
        return;
    }
    // The columns where the position reaches 0 and size. With centre -1.5, step 0.5 and size 4
    // these are 3 and 11, so columns 3 to 10 stay; a negative step swaps which end is inclusive.
    const double atZero = -centre / step, atSize = (size - centre) / step;
    if (step > 0) {  // x >= atZero and x < atSize
        x0 = std::max(x0, static_cast<int>(std::max(-1e9, std::ceil(atZero))));
        x1 = std::min(x1, static_cast<int>(std::min(1e9, std::ceil(atSize))));
    } else {  // x <= atZero and x > atSize
        x0 = std::max(x0, static_cast<int>(std::max(-1e9, std::floor(atSize) + 1)));
        x1 = std::min(x1, static_cast<int>(std::min(1e9, std::floor(atZero) + 1)));
    }
}

// Blends two channels at a time, each in its own 16-bit lane: a channel's sum is at most 255 *
// 256, which cannot carry into its neighbour.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {  // w of 256 towards b
    const std::uint32_t even = ((a & 0x00FF00FF) * (256 - w) + (b & 0x00FF00FF) * w) >> 8;
    const std::uint32_t odd = (((a >> 8) & 0x00FF00FF) * (256 - w) + ((b >> 8) & 0x00FF00FF) * w) >> 8;
    return (even & 0x00FF00FF) | ((odd & 0x00FF00FF) << 8);
}

}  // namespace

TurnedSampler::TurnedSampler(const std::uint32_t* region, int pitch, int width, int height, Point topLeft,
                             Point topRight, Point bottomLeft)
    : region_(region), pitch_(pitch), width_(width), height_(height) {
    // Output = topLeft + u * across + v * down, with across and down per source pixel.
    const double ax = (topRight.x - topLeft.x) / double(width), ay = (topRight.y - topLeft.y) / double(width);
    const double bx = (bottomLeft.x - topLeft.x) / double(height), by = (bottomLeft.y - topLeft.y) / double(height);
    // Negative for a mirrored picture, hence the abs below.
    const double det = ax * by - ay * bx;
    if (width <= 0 || height <= 0 || !std::isfinite(det) || std::abs(det) < 1e-9) return;
    valid_ = true;
    // Inverse of the 2 x 2 matrix: drawn at twice the size, ax = by = 2 and det = 4, so one output
    // column moves 0.5 source pixels.
    dudx_ = by / det, dudy_ = -bx / det;
    dvdx_ = -ay / det, dvdy_ = ax / det;
    u0_ = -(topLeft.x * dudx_ + topLeft.y * dudy_);
    v0_ = -(topLeft.x * dvdx_ + topLeft.y * dvdy_);
}

void TurnedSampler::Row(int y, int x0, int x1, std::uint32_t* out, int* first, int* last) const {
    std::fill(out, out + std::max(0, x1 - x0), 0u);
    int from = x0, to = x1;
    if (valid_) {
        // Source position of the centre of pixel (0, y).
        const double u = u0_ + 0.5 * dudx_ + (y + 0.5) * dudy_, v = v0_ + 0.5 * dvdx_ + (y + 0.5) * dvdy_;
        Within(u, dudx_, width_, from, to);
        Within(v, dvdx_, height_, from, to);
    } else {
        to = from;
    }
    *first = from, *last = to;
    if (from >= to) return;
    // 16.16 fixed point from here; sample positions are half a pixel in from the centres.
    const double u = u0_ + (from + 0.5) * dudx_ + (y + 0.5) * dudy_ - 0.5;
    const double v = v0_ + (from + 0.5) * dvdx_ + (y + 0.5) * dvdy_ - 0.5;
    long long fu = std::llround(u * 65536), fv = std::llround(v * 65536);
    const long long su = std::llround(dudx_ * 65536), sv = std::llround(dvdx_ * 65536);
    const int maxX = width_ - 1, maxY = height_ - 1;
    for (int x = from; x < to; ++x, fu += su, fv += sv) {
        // The shift rounds down, also below zero: u = -0.5 gives column -1 and weight 128, and the
        // clamps then blend column 0 with itself.
        const long long iu = fu >> 16, iv = fv >> 16;
        const auto wu = static_cast<std::uint32_t>((fu >> 8) & 0xFF), wv = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
        const int c0 = static_cast<int>(std::clamp<long long>(iu, 0, maxX));
        const int c1 = static_cast<int>(std::clamp<long long>(iu + 1, 0, maxX));
        const int r0 = static_cast<int>(std::clamp<long long>(iv, 0, maxY));
        const int r1 = static_cast<int>(std::clamp<long long>(iv + 1, 0, maxY));
        const std::uint32_t* top = region_ + static_cast<long>(r0) * pitch_;
        const std::uint32_t* bottom = region_ + static_cast<long>(r1) * pitch_;
        out[x - x0] = Mix(Mix(top[c0], top[c1], wu), Mix(bottom[c0], bottom[c1], wu), wv);
    }
}

}  // namespace engine::sdl
