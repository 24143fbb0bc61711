#include "engine/media/sdl/ModulatedBlend.h"

#include <array>

namespace engine::sdl {
namespace {

inline std::uint32_t Div255(std::uint32_t v) { return v / 255; }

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
    if (sourceStep == 0 && sourcePitch == 0) {
        // One source colour: each channel of the result is a lookup of the old one.
        const std::uint32_t s = Pixel(*source, 0);
        const std::uint32_t sa = s >> 24;
        if (sa == 0) return;
        std::array<std::array<std::uint8_t, 256>, 4> out{};
        for (std::uint32_t c = 0; c < 256; ++c) {
            const std::uint32_t kept = Div255((255 - sa) * c);
            for (int k = 0; k < 4; ++k) out[k][c] = static_cast<std::uint8_t>(((s >> (8 * k)) & 255) + kept);
        }
        for (int y = 0; y < height; ++y) {
            std::uint32_t* row = dest + static_cast<long>(y) * destPitch;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t d = row[x];
                row[x] = std::uint32_t{out[0][d & 255]} | (std::uint32_t{out[1][(d >> 8) & 255]} << 8) |
                         (std::uint32_t{out[2][(d >> 16) & 255]} << 16) | (std::uint32_t{out[3][d >> 24]} << 24);
            }
        }
        return;
    }
    if (a == 0) return;
    // Neighbouring source pixels are mostly equal (a stretched panel, the inside of a letter):
    // the source's part of the sum is worked out once per run of them.
    std::uint32_t last = 0, premultiplied = 0, keep = 255;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* from = source + static_cast<long>(y) * sourcePitch;
        std::uint32_t* row = dest + static_cast<long>(y) * destPitch;
        for (int x = 0; x < width; ++x, from += sourceStep) {
            const std::uint32_t s = *from;
            if ((s >> 24) == 0) continue;  // leaves the pixel as it is
            if (s != last) {
                last = s;
                premultiplied = Pixel(s, 0);
                keep = 255 - (premultiplied >> 24);
            }
            if (keep == 0) {
                row[x] = premultiplied;
                continue;
            }
            const std::uint32_t d = row[x];
            row[x] = premultiplied + (Div255(keep * (d >> 24)) << 24) + (Div255(keep * ((d >> 16) & 255)) << 16) +
                     (Div255(keep * ((d >> 8) & 255)) << 8) + Div255(keep * (d & 255));
        }
    }
}

}  // namespace engine::sdl
