/*
 * Draws from a generator of its own, seeded from the random device on first use.
 */
#include "foundation/random/PlatformRandom.h"

#include <cmath>

namespace NxaUtils {

std::mt19937& PlatformRandom::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int PlatformRandom::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends, so max - 1 keeps max exclusive; the check above rules
    // out overflow.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float PlatformRandom::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(Generator());
}

void PlatformRandom::SetSeed(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace NxaUtils
