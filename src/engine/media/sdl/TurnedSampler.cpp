/*
 * Draws a flat picture region onto a parallelogram by working backwards: for each output pixel it
 * finds the source position and blends the four pixels around it. The constructor inverts the
 * corner mapping once. Row then only steps along a line through the source, using Within to find
 * the covered columns before it reads a pixel. Where SSE2 is available pixels go four at a time
 * and the plain loop finishes the row; both loops must keep the same arithmetic, or the last few
 * columns of a row would differ from the rest.
 */
#include "engine/media/sdl/TurnedSampler.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {
namespace {

// Narrows [x0, x1) to the columns x where centre + x * step lies in [0, size).
void Within(double centre, double step, double size, int& x0, int& x1) {
    // Without a step the coordinate is the same in the whole row, so the range is kept or emptied
    // at once, which also avoids dividing by zero.
    if (step == 0) {
        if (!(centre >= 0 && centre < size)) x1 = x0;
        return;
    }
    // Where the line crosses the two edges. With centre -1.5, step 0.5 and size 4 these are 3 and
    // 11, so columns 3 to 10 remain: column 3 lands on 0 and column 11 would land on 4, already
    // outside.
    const double atZero = -centre / step, atSize = (size - centre) / step;
    if (step > 0) {  // x >= atZero and x < atSize
        x0 = std::max(x0, static_cast<int>(std::max(-1e9, std::ceil(atZero))));
        x1 = std::min(x1, static_cast<int>(std::min(1e9, std::ceil(atSize))));
    } else {  // x <= atZero and x > atSize
        // Running backwards, the size edge is met first and is excluded, hence floor + 1 rather
        // than ceil. Centre 3.5, step -1 and size 4 give columns 0 to 3.
        x0 = std::max(x0, static_cast<int>(std::max(-1e9, std::floor(atSize) + 1)));
        x1 = std::min(x1, static_cast<int>(std::min(1e9, std::floor(atZero) + 1)));
    }
}

// Blends two channels per multiplication, each with eight spare bits above it. The sum is at most
// 255 * 256, so no channel carries into the next; the final masks drop the fractions. Weight 0
// returns a unchanged.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {  // w of 256 towards b
    const std::uint32_t even = ((a & 0x00FF00FF) * (256 - w) + (b & 0x00FF00FF) * w) >> 8;
    const std::uint32_t odd = (((a >> 8) & 0x00FF00FF) * (256 - w) + ((b >> 8) & 0x00FF00FF) * w) >> 8;
    return (even & 0x00FF00FF) | ((odd & 0x00FF00FF) << 8);
}

#if defined(__SSE2__)
// Mix for two pixels at once, channels widened to 16 bits: a * (256 - w) + b * w stays under
// 65,536, so each channel is the same as Mix gives.
inline __m128i MixWide(__m128i a, __m128i b, __m128i w) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), w);
    // The shift must be the logical one: sums above 32,767 would count as negative in an
    // arithmetic shift.
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, w)), 8);
}
#endif

}  // namespace

// Keeps the region pointer without copying, so the pixels must outlive the sampler. The pitch
// counts 32-bit pixels, not bytes.
TurnedSampler::TurnedSampler(const std::uint32_t* region, int pitch, int width, int height, Point topLeft,
                             Point topRight, Point bottomLeft)
    : region_(region), pitch_(pitch), width_(width), height_(height) {
    // Output = topLeft + u * across + v * down, with across and down per source pixel.
    const double ax = (topRight.x - topLeft.x) / double(width), ay = (topRight.y - topLeft.y) / double(width);
    const double bx = (bottomLeft.x - topLeft.x) / double(height), by = (bottomLeft.y - topLeft.y) / double(height);
    // Output area per source pixel, negative when mirrored. Near zero the mapping has no usable
    // inverse, and valid_ stays false.
    const double det = ax * by - ay * bx;
    if (width <= 0 || height <= 0 || !std::isfinite(det) || std::abs(det) < 1e-9) return;
    valid_ = true;
    // The inverse 2 x 2 matrix. A 4 x 2 region drawn 8 x 2 has across (2, 0), down (0, 1) and det
    // 2, so dudx_ is 0.5 and dvdy_ is 1.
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
        // Both calls narrow the same range, leaving the columns where u and v are both inside.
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
    // Position -0.25 becomes -16384: whole part -1, weight 192 of 256. The clamps below turn
    // columns -1 and 0 both into 0, which holds the edge colour.
    long long fu = std::llround(u * 65536), fv = std::llround(v * 65536);
    const long long su = std::llround(dudx_ * 65536), sv = std::llround(dvdx_ * 65536);
    const int maxX = width_ - 1, maxY = height_ - 1;
    int x = from;
#if defined(__SSE2__)
    // Four pixels a step: the four neighbours of each gathered, then mixed side by side.
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= to; x += 4) {
        alignas(16) std::uint32_t tl[4], tr[4], bl[4], br[4];
        std::uint16_t wu[4], wv[4];
        for (int k = 0; k < 4; ++k, fu += su, fv += sv) {
            const long long iu = fu >> 16, iv = fv >> 16;
            wu[k] = static_cast<std::uint16_t>((fu >> 8) & 0xFF), wv[k] = static_cast<std::uint16_t>((fv >> 8) & 0xFF);
            const int c0 = static_cast<int>(std::clamp<long long>(iu, 0, maxX));
            const int c1 = static_cast<int>(std::clamp<long long>(iu + 1, 0, maxX));
            const int r0 = static_cast<int>(std::clamp<long long>(iv, 0, maxY));
            const int r1 = static_cast<int>(std::clamp<long long>(iv + 1, 0, maxY));
            const std::uint32_t* top = region_ + static_cast<long>(r0) * pitch_;
            const std::uint32_t* bottom = region_ + static_cast<long>(r1) * pitch_;
            tl[k] = top[c0], tr[k] = top[c1], bl[k] = bottom[c0], br[k] = bottom[c1];
        }
        const __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(tl));
        const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(tr));
        const __m128i c = _mm_load_si128(reinterpret_cast<const __m128i*>(bl));
        const __m128i d = _mm_load_si128(reinterpret_cast<const __m128i*>(br));
        // Arguments run from the highest lane down, so pixel 0's weight fills the low four lanes,
        // matching its four channels after the low unpack.
        const __m128i wuLow = _mm_set_epi16(wu[1], wu[1], wu[1], wu[1], wu[0], wu[0], wu[0], wu[0]);
        const __m128i wuHigh = _mm_set_epi16(wu[3], wu[3], wu[3], wu[3], wu[2], wu[2], wu[2], wu[2]);
        const __m128i wvLow = _mm_set_epi16(wv[1], wv[1], wv[1], wv[1], wv[0], wv[0], wv[0], wv[0]);
        const __m128i wvHigh = _mm_set_epi16(wv[3], wv[3], wv[3], wv[3], wv[2], wv[2], wv[2], wv[2]);
        const __m128i low = MixWide(MixWide(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), wuLow),
                                    MixWide(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(d, zero), wuLow), wvLow);
        const __m128i high = MixWide(MixWide(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), wuHigh),
                                     MixWide(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(d, zero), wuHigh), wvHigh);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (x - x0)), _mm_packus_epi16(low, high));
    }
#endif
    // Takes over x, fu and fv where the four-wide loop stopped, for at most three pixels, or does
    // the whole row without SSE2.
    for (; x < to; ++x, fu += su, fv += sv) {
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
