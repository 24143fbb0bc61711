/*
 * Stretches a picture with linear filtering, one output row at a time. The constructor works out
 * which two source pixels each output column mixes and by what weight; Row() does the same for its
 * row, has Across() filter the two source rows horizontally and mixes them vertically. The last
 * two filtered rows are kept, so going down the picture reuses them until the column span changes.
 * The SSE2 loops and the scalar ones give the same pixels.
 */
#include "engine/media/sdl/LinearStretch.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

// Only the pointer to the source is kept, so the pixels must outlive this object. pitch counts
// pixels, and width and height must not be zero because the steps divide by them.
LinearStretch::LinearStretch(const std::uint32_t* region, int pitch, int sourceWidth, int sourceHeight, int width,
                             int height)
    : region_(region),
      pitch_(pitch),
      sourceHeight_(sourceHeight),
      width_(width),
      height_(height),
      stepX_((static_cast<long>(sourceWidth) << 16) / width),
      stepY_((static_cast<long>(sourceHeight) << 16) / height) {
    columns_.reserve(static_cast<size_t>(width));
    // Example: 4 pixels to 8 gives a step of 32768. Column 0 lands at 16384 - 32768 = -16384 and
    // is held at 0; column 1 lands at 16384, a quarter past pixel 0, for a weight of 32.
    for (int x = 0; x < width; ++x) columns_.push_back(TapAt(x * stepX_ + (stepX_ + 1) / 2 - 32768, sourceWidth));
}

LinearStretch::Tap LinearStretch::TapAt(long position, int size) {
    const long p = std::clamp(position, 0L, static_cast<long>(size - 1) << 16);
    const int index = static_cast<int>(p >> 16);
    // Cutting the fraction to 7 bits gives weights 0 to 127. A filtered sum is then at most 255 *
    // 128 = 32640, which fits the signed 16-bit lanes Row() multiplies.
    return {index, std::min(index + 1, size - 1), static_cast<std::int16_t>((p & 0xFFFF) >> 9)};
}

const std::uint16_t* LinearStretch::Across(int row, int x0, int x1, int slot) {
    std::vector<std::uint16_t>& out = rows_[slot];
    rowOf_[slot] = row;
    out.resize(static_cast<size_t>(x1 - x0) * 4);
    const std::uint32_t* from = region_ + static_cast<long>(row) * pitch_;
    int x = x0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(128);
    for (; x + 2 <= x1; x += 2) {
        const Tap& t0 = columns_[x];
        const Tap& t1 = columns_[x + 1];
        const __m128i a = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(from[t0.index])),
                                                               _mm_cvtsi32_si128(static_cast<int>(from[t1.index]))),
                                            zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(from[t0.next])),
                                                               _mm_cvtsi32_si128(static_cast<int>(from[t1.next]))),
                                            zero);
        const __m128i wb = _mm_set_epi16(t1.w, t1.w, t1.w, t1.w, t0.w, t0.w, t0.w, t0.w);
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(full, wb)), _mm_mullo_epi16(b, wb));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.data() + static_cast<size_t>(x - x0) * 4), sum);
    }
#endif
    for (; x < x1; ++x) {
        const Tap& t = columns_[x];
        const std::uint32_t a = from[t.index], b = from[t.next];
        for (int c = 0; c < 4; ++c) {
            out[static_cast<size_t>(x - x0) * 4 + c] =
                static_cast<std::uint16_t>(((a >> (8 * c)) & 255) * (128 - t.w) + ((b >> (8 * c)) & 255) * t.w);
        }
    }
    return out.data();
}

void LinearStretch::Row(int y, int x0, int x1, std::uint32_t* out) {
    x0 = std::max(x0, 0), x1 = std::min(x1, width_);
    if (x1 <= x0 || y < 0 || y >= height_) return;
    // Filtered rows start at the span's first column, so rows made for another span cannot be
    // reused.
    if (x0 != spanX0_ || x1 != spanX1_) rowOf_[0] = rowOf_[1] = -1, spanX0_ = x0, spanX1_ = x1;
    const Tap t = TapAt(y * stepY_ + (stepY_ + 1) / 2 - 32768, sourceHeight_);
    // Each of the two rows from the slot that has it, else into the slot the other one is not in.
    auto get = [&](int row, int otherRow) -> const std::uint16_t* {
        for (int s = 0; s < 2; ++s)
            if (rowOf_[s] == row) return rows_[s].data();
        // Example: with rows 3 and 4 in slots 0 and 1, an output row needing 4 and 5 finds 4 in
        // slot 1 and filters 5 over row 3.
        return Across(row, x0, x1, rowOf_[0] == otherRow ? 1 : 0);
    };
    const std::uint16_t* top = get(t.index, t.next);
    const std::uint16_t* bottom = get(t.next, t.index);
    const int n = x1 - x0;
    int i = 0;
#if defined(__SSE2__)
    // Each 32-bit lane holds 128 - w and w, matching the interleaved top and bottom sums, so one
    // multiply-add mixes them. Both passes scale by 128, hence the shift by 14.
    const __m128i weights = _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(t.w) << 16) | (128u - t.w)));
    for (; i + 2 <= n; i += 2) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i * 4));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i * 4));
        const __m128i first = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a, b), weights), 14);
        const __m128i second = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(a, b), weights), 14);
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(first, second), _mm_setzero_si128());
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), packed);
    }
#endif
    for (; i < n; ++i) {
        std::uint32_t p = 0;
        for (int c = 0; c < 4; ++c) {
            const std::uint32_t v =
                (std::uint32_t{top[i * 4 + c]} * (128 - t.w) + std::uint32_t{bottom[i * 4 + c]} * t.w) >> 14;
            p |= v << (8 * c);
        }
        out[i] = p;
    }
}

}  // namespace engine::sdl
