/*
 * Blends ARGB8888 pixels over others in one of two roundings, chosen in Blend by whether the
 * colour is modulated. A picture's row goes through the widest loop available first; each vector
 * loop returns how many pixels it did, and narrower loops and scalar code finish the rest.
 * Modulated sources that are stretched, or any modulated source without SSE2, are cut into runs of
 * equal pixels, whose source part is worked out once. The vector and scalar forms of each rounding
 * must agree to the bit, so a change to one belongs in the others too.
 */
#include "engine/media/sdl/ModulatedBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// Compiles just the marked functions for AVX2 while the rest keeps the build's baseline, so they
// may be called only after a check such as WideLanes().
#define PP_AVX2 __attribute__((target("avx2")))
#endif

namespace engine::sdl {
namespace {

inline std::uint32_t Div255(std::uint32_t v) { return v / 255; }

// keep * channel / 255 for two channels at once in 16-bit lanes ((v + 1 + v / 256) / 256 is
// v / 255 below 65281), plus the premultiplied source.
template <typename T>
T OverKept(T d, T premultiplied, std::uint32_t keep) {
    // Alternate channels get 16 bits each, enough for the largest product, 255 * 255 = 65025, so
    // nothing spills into the neighbour. For channel 200 and keep 128 the product is 25600, and
    // (25600 + 1 + 100) / 256 gives 100, as 25600 / 255 does.
    T even = (d & 0x00FF00FF) * keep, odd = ((d >> 8) & 0x00FF00FF) * keep;
    even = ((even + 0x00010001 + ((even >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    odd = ((odd + 0x00010001 + ((odd >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    // Plain addition is enough: a premultiplied channel is at most alpha and the kept part at most
    // 255 - alpha, so no channel carries into the next.
    return premultiplied + (even | (odd << 8));
}

#if defined(__SSE2__)
// v / 255, truncated, in 16-bit lanes (v <= 65025).
inline __m128i Div255x8(__m128i v) {
    // At the top of the range 65025 + 1 + 254 = 65280 still fits an unsigned lane, and the shift
    // gives 255.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
}
#endif

#ifdef PP_AVX2
// The loops below eight pixels a step, for processors that have the wider lanes.
PP_AVX2 inline __m256i Div255x16(__m256i v) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1)), _mm256_srli_epi16(v, 8)), 8);
}

// Does whole groups of eight and returns the count, leaving up to seven pixels to the caller.
// Unpacking and packing both work within the 128-bit halves, so the pixels come back in their own
// order.
PP_AVX2 int BlendRunAvx2(std::uint32_t premultiplied, std::uint32_t* row, int count) {
    const std::uint32_t keep = 255 - (premultiplied >> 24);
    const __m256i zero = _mm256_setzero_si256();
    // Every pixel of the run has the same source, so one widened copy serves both the low and the
    // high half.
    const __m256i source = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(premultiplied)), zero);
    const __m256i kept = _mm256_set1_epi16(static_cast<short>(keep));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + x);
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i low =
            _mm256_add_epi16(source, Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), kept)));
        const __m256i high =
            _mm256_add_epi16(source, Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), kept)));
        _mm256_storeu_si256(at, _mm256_packus_epi16(low, high));
    }
    return x;
}

// Four pixels here, two in each 128-bit half; the steps are those of the 128-bit overload below.
PP_AVX2 inline __m256i BlendTwo(__m256i s, __m256i d, __m256i mod, __m256i alphaLanes) {
    const __m256i m = Div255x16(_mm256_mullo_epi16(s, mod));
    // Selector 0xFF picks lane 3 four times, which spreads each pixel's modulated alpha over its
    // own four lanes.
    const __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(m, 0xFF), 0xFF);
    const __m256i pre = Div255x16(_mm256_mullo_epi16(m, sa));
    // The alpha lane is taken from before the premultiply; otherwise alpha would be multiplied by
    // itself, and 128 would become 64.
    const __m256i source = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, pre), _mm256_and_si256(alphaLanes, m));
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), sa);
    return _mm256_add_epi16(source, Div255x16(_mm256_mullo_epi16(d, keep)));
}

PP_AVX2 int BlendRowAvx2(const ModulatedBlend& b, const std::uint32_t* from, std::uint32_t* row, int width) {
    // The arguments run from the highest lane down, so this order lines up with pixels unpacked as
    // B, G, R, A.
    const __m256i mod =
        _mm256_set_epi16(b.a, b.r, b.g, b.b, b.a, b.r, b.g, b.b, b.a, b.r, b.g, b.b, b.a, b.r, b.g, b.b);
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        // Skipping gives the same pixels as blending: alpha 0 makes the source part 0 and the kept
        // part d * 255 / 255 = d. A mask of -1 means that all 32 bytes compared equal.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaBytes), zero)) == -1) continue;
        auto* at = reinterpret_cast<__m256i*>(row + x);
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i low = BlendTwo(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod, alphaLanes);
        const __m256i high = BlendTwo(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod, alphaLanes);
        _mm256_storeu_si256(at, _mm256_packus_epi16(low, high));
    }
    return x;
}
#endif

// Lays one source pixel over `count` destination pixels. The source must already be modulated and
// premultiplied, with no colour channel above its alpha, or the sums overflow a channel.
void BlendRun(std::uint32_t premultiplied, std::uint32_t* row, int count, bool wide) {
    const std::uint32_t keep = 255 - (premultiplied >> 24);
    int x = 0;
    if (keep == 0) {
        // An opaque source keeps nothing of the destination, so the row need not be read.
        std::fill(row, row + count, premultiplied);
        return;
    }
#ifdef PP_AVX2
    if (wide) x = BlendRunAvx2(premultiplied, row, count);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(premultiplied)), zero);
    const __m128i kept = _mm_set1_epi16(static_cast<short>(keep));
    // Goes on from where the wide loop stopped, or from 0 without it.
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = _mm_add_epi16(source, Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), kept)));
        const __m128i high = _mm_add_epi16(source, Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), kept)));
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
#else
    using Lanes = std::uint32_t __attribute__((vector_size(16)));
    // The same sum with compiler vectors, for targets without SSE2: OverKept works on four pixels
    // as it does on one.
    const Lanes source = {premultiplied, premultiplied, premultiplied, premultiplied};
    for (; x + 4 <= count; x += 4) {
        Lanes d;
        // Copying through memcpy allows rows that are not aligned to 16 bytes.
        std::memcpy(&d, row + x, sizeof d);
        d = OverKept(d, source, keep);
        std::memcpy(row + x, &d, sizeof d);
    }
#endif
    for (; x < count; ++x) row[x] = OverKept(row[x], premultiplied, keep);
}

#if defined(__SSE2__)
// Pixel() for two pixels widened to 16-bit lanes (B, G, R, A each).
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i mod, __m128i alphaLanes) {
    const __m128i m = Div255x8(_mm_mullo_epi16(s, mod));
    // Alpha of each pixel copied to its four lanes, to multiply the colours and to derive `keep`.
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(m, 0xFF), 0xFF);
    // Colours premultiplied by the modulated alpha (times 255 / 255 when opaque: unchanged);
    // the alpha lane stays as it is.
    const __m128i pre = Div255x8(_mm_mullo_epi16(m, sa));
    const __m128i source = _mm_or_si128(_mm_andnot_si128(alphaLanes, pre), _mm_and_si128(alphaLanes, m));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
    return _mm_add_epi16(source, Div255x8(_mm_mullo_epi16(d, keep)));
}

// Row blend of a picture, four pixels a step; returns how many pixels it did.
int BlendRowSse2(const ModulatedBlend& b, const std::uint32_t* from, std::uint32_t* row, int width) {
    const __m128i mod = _mm_set_epi16(b.a, b.r, b.g, b.b, b.a, b.r, b.g, b.b);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        // Clear pixels leave what is below as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBytes), zero)) == 0xFFFF) continue;
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, alphaLanes);
        const __m128i high = BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, alphaLanes);
        // Source part and kept part add up to at most 255, so the saturating pack only narrows the
        // lanes.
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
    return x;
}
#endif

// SDL's blend of an unmodulated picture: each channel s * a / 256 + d * (255 - a) / 256, both
// truncated, the alpha channel with 255 for a; opaque pixels copied whole, clear ones leaving
// what is below.
inline std::uint32_t PlainPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    // These two cases are part of the result, not just shortcuts. The formula below would turn an
    // opaque source channel of 200 into 200 * 255 / 256 = 199, and darken the destination under a
    // clear pixel in the same way.
    if (a == 0) return d;
    if (a == 255) return s;
    const std::uint32_t keep = 255 - a;
    const std::uint32_t r = ((((s >> 16) & 255) * a) >> 8) + ((((d >> 16) & 255) * keep) >> 8);
    const std::uint32_t g = ((((s >> 8) & 255) * a) >> 8) + ((((d >> 8) & 255) * keep) >> 8);
    const std::uint32_t b = (((s & 255) * a) >> 8) + (((d & 255) * keep) >> 8);
    // Alpha can fall below that of the destination: 128 over an opaque pixel gives 127 + 126 =
    // 253.
    const std::uint32_t da = ((a * 255) >> 8) + (((d >> 24) * keep) >> 8);
    return (da << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// PlainPixel() for two pixels widened to 16-bit lanes (B, G, R, A each).
inline __m128i PlainTwo(__m128i s, __m128i d, __m128i alphaLanes) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i c255 = _mm_set1_epi16(255);
    // The colour lanes are multiplied by the pixel's alpha, the alpha lane by 255, as in
    // PlainPixel().
    const __m128i times = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, c255));
    __m128i out = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, times), 8),
                                _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(c255, a)), 8));
    // The masks are per pixel, because `a` holds the same value in a pixel's four lanes. A group
    // mixing opaque, clear and half-clear pixels therefore gets exact copies where PlainPixel()
    // copies.
    const __m128i opaque = _mm_cmpeq_epi16(a, c255), clear = _mm_cmpeq_epi16(a, _mm_setzero_si128());
    out = _mm_or_si128(_mm_andnot_si128(opaque, out), _mm_and_si128(opaque, s));
    return _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
}

int PlainRowSse2(const std::uint32_t* from, std::uint32_t* row, int width) {
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i alpha = _mm_and_si128(s, alphaBytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        auto* at = reinterpret_cast<__m128i*>(row + x);
        // Four opaque pixels are stored as they are, without loading the destination; mixed groups
        // go on to PlainTwo.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBytes)) == 0xFFFF) {
            _mm_storeu_si128(at, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = PlainTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLanes);
        const __m128i high = PlainTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaLanes);
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
    return x;
}
#endif

#ifdef PP_AVX2
// PlainTwo for four pixels, two in each 128-bit half. The blends take the second operand where the
// mask is set, and the opaque and clear masks cannot both be set for one pixel.
PP_AVX2 inline __m256i PlainTwoAvx2(__m256i s, __m256i d, __m256i alphaLanes) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i c255 = _mm256_set1_epi16(255);
    const __m256i times = _mm256_blendv_epi8(a, c255, alphaLanes);
    __m256i out = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, times), 8),
                                   _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(c255, a)), 8));
    out = _mm256_blendv_epi8(out, s, _mm256_cmpeq_epi16(a, c255));
    return _mm256_blendv_epi8(out, d, _mm256_cmpeq_epi16(a, _mm256_setzero_si256()));
}

PP_AVX2 int PlainRowAvx2(const std::uint32_t* from, std::uint32_t* row, int width) {
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        const __m256i alpha = _mm256_and_si256(s, alphaBytes);
        // The clear test comes before the opaque one, and both before the destination is read, so
        // uniform stretches of a picture cost little.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
        auto* at = reinterpret_cast<__m256i*>(row + x);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaBytes)) == -1) {
            _mm256_storeu_si256(at, s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i low = PlainTwoAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), alphaLanes);
        const __m256i high = PlainTwoAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), alphaLanes);
        _mm256_storeu_si256(at, _mm256_packus_epi16(low, high));
    }
    return x;
}
#endif

// Runs the loops from widest to narrowest over one row; without vector support the scalar loop
// does it all.
void PlainRow(const std::uint32_t* from, std::uint32_t* row, int width, bool wide) {
    int x = 0;
#ifdef PP_AVX2
    if (wide) x = PlainRowAvx2(from, row, width);
#endif
#if defined(__SSE2__)
    // The loop counts from the pointers it is given, already moved on by x, so its result is added
    // and not assigned.
    x += PlainRowSse2(from + x, row + x, width - x);
#endif
    (void)wide;
    for (; x < width; ++x) row[x] = PlainPixel(from[x], row[x]);
}

}  // namespace

// Asks the processor once and keeps the answer. The result is the default of `wide`, which may be
// cleared to take the narrower loops; setting it on a processor without AVX2 would run
// instructions it lacks.
bool ModulatedBlend::WideLanes() {
#ifdef PP_AVX2
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

std::uint32_t ModulatedBlend::Pixel(std::uint32_t s, std::uint32_t d) const {
    if (!Modulates()) return PlainPixel(s, d);
    // Modulates first, then premultiplies, truncating at each step. Red 200, opaque, with a = 128
    // over opaque red 100: sa = 128, sr = 200 * 128 / 255 = 100, keep = 127, so red is 100 + 49 =
    // 149 and alpha 128 + 127 = 255.
    std::uint32_t sa = Div255((s >> 24) * a), sr = Div255(((s >> 16) & 255) * r);
    std::uint32_t sg = Div255(((s >> 8) & 255) * g), sb = Div255((s & 255) * b);
    // For an opaque result the factor would be 255 / 255, so the step is left out.
    if (sa < 255) sr = Div255(sr * sa), sg = Div255(sg * sa), sb = Div255(sb * sa);
    const std::uint32_t keep = 255 - sa;
    const std::uint32_t da = sa + Div255(keep * (d >> 24)), dr = sr + Div255(keep * ((d >> 16) & 255));
    const std::uint32_t dg = sg + Div255(keep * ((d >> 8) & 255)), db = sb + Div255(keep * (d & 255));
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

void ModulatedBlend::Blend(const std::uint32_t* source, int sourcePitch, int sourceStep, std::uint32_t* dest,
                           int destPitch, int width, int height) const {
    // A modulating alpha of 0 makes every source pixel clear, so the destination stays as it is.
    if (a == 0) return;
    if (!Modulates()) {
        for (int y = 0; y < height; ++y) {
            // Widened before multiplying, so that a large picture's offset does not overflow int
            // where long is wider.
            const std::uint32_t* from = source + static_cast<long>(y) * sourcePitch;
            std::uint32_t* row = dest + static_cast<long>(y) * destPitch;
            if (sourceStep == 1) {
                PlainRow(from, row, width, wide);
            } else {
                // Stretched or repeated sources are not contiguous, so the row loops cannot load
                // them.
                for (int x = 0; x < width; ++x) row[x] = PlainPixel(from[static_cast<long>(x) * sourceStep], row[x]);
            }
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from = source + static_cast<long>(y) * sourcePitch;
        std::uint32_t* row = dest + static_cast<long>(y) * destPitch;
        int x = 0;
#if defined(__SSE2__)
        // A picture's pixels differ from their neighbours too often for runs to pay.
        if (sourceStep == 1) {
#ifdef PP_AVX2
            if (wide) x = BlendRowAvx2(*this, from, row, width);
#endif
            // Takes what the wide loop left, or the whole row if that did not run.
            x += BlendRowSse2(*this, from + x, row + x, width - x);
            for (; x < width; ++x) row[x] = Pixel(from[x], row[x]);
            continue;
        }
#endif
        while (x < width) {
            // A run of equal source pixels (a stretched panel, the inside of a letter): the
            // source's part of the sum once, the rest four pixels at a time.
            const std::uint32_t s = from[static_cast<long>(x) * sourceStep];
            // With step 0 the whole row reads the same source pixel, so the run is the full width
            // and no comparing is needed.
            int end = sourceStep == 0 ? width : x + 1;
            while (end < width && from[static_cast<long>(end) * sourceStep] == s) ++end;
            // Over a destination of 0 the kept part vanishes, and Pixel() gives the premultiplied
            // source alone. A faint pixel may still round to nothing, as alpha 1 with a = 128
            // does; BlendRun then keeps 255 / 255 of the row and changes nothing.
            if ((s >> 24) != 0) BlendRun(Pixel(s, 0), row + x, end - x, wide);  // clear pixels leave it as it is
            x = end;
        }
    }
}

}  // namespace engine::sdl
