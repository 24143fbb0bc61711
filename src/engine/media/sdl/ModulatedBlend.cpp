#include "engine/media/sdl/ModulatedBlend.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {
namespace {

inline std::uint32_t Div255(std::uint32_t v) { return v / 255; }

// keep * channel / 255 for two channels at once in 16-bit lanes ((v + 1 + v / 256) / 256 is
// v / 255 below 65281), plus the premultiplied source.
template <typename T>
T OverKept(T d, T premultiplied, std::uint32_t keep) {
    T even = (d & 0x00FF00FF) * keep, odd = ((d >> 8) & 0x00FF00FF) * keep;
    even = ((even + 0x00010001 + ((even >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    odd = ((odd + 0x00010001 + ((odd >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    return premultiplied + (even | (odd << 8));
}

void BlendRun(std::uint32_t premultiplied, std::uint32_t* row, int count) {
    const std::uint32_t keep = 255 - (premultiplied >> 24);
    int x = 0;
    if (keep == 0) {
        std::fill(row, row + count, premultiplied);
        return;
    }
    using Lanes = std::uint32_t __attribute__((vector_size(16)));
    const Lanes source = {premultiplied, premultiplied, premultiplied, premultiplied};
    for (; x + 4 <= count; x += 4) {
        Lanes d;
        std::memcpy(&d, row + x, sizeof d);
        d = OverKept(d, source, keep);
        std::memcpy(row + x, &d, sizeof d);
    }
    for (; x < count; ++x) row[x] = OverKept(row[x], premultiplied, keep);
}

}  // namespace

std::uint32_t ModulatedBlend::Pixel(std::uint32_t s, std::uint32_t d) const {
    std::uint32_t sa = Div255((s >> 24) * a), sr = Div255(((s >> 16) & 255) * r);
    std::uint32_t sg = Div255(((s >> 8) & 255) * g), sb = Div255((s & 255) * b);
    if (sa < 255) sr = Div255(sr * sa), sg = Div255(sg * sa), sb = Div255(sb * sa);
    const std::uint32_t keep = 255 - sa;
    const std::uint32_t da = sa + Div255(keep * (d >> 24)), dr = sr + Div255(keep * ((d >> 16) & 255));
    const std::uint32_t dg = sg + Div255(keep * ((d >> 8) & 255)), db = sb + Div255(keep * (d & 255));
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

void ModulatedBlend::Blend(const std::uint32_t* source, int sourcePitch, int sourceStep, std::uint32_t* dest,
                           int destPitch, int width, int height) const {
    if (a == 0) return;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from = source + static_cast<long>(y) * sourcePitch;
        std::uint32_t* row = dest + static_cast<long>(y) * destPitch;
        int x = 0;
        while (x < width) {
            // A run of equal source pixels (a stretched panel, the inside of a letter): the
            // source's part of the sum once, the rest four pixels at a time.
            const std::uint32_t s = from[static_cast<long>(x) * sourceStep];
            int end = x + 1;
            while (end < width && from[static_cast<long>(end) * sourceStep] == s) ++end;
            if ((s >> 24) != 0) BlendRun(Pixel(s, 0), row + x, end - x);  // clear pixels leave it as it is
            x = end;
        }
    }
}

}  // namespace engine::sdl
