/*
 * Draws from one process-wide Mersenne Twister and remembers the seed its sequence started from.
 */
#include "foundation/random/PlatformRandom.h"

#include <cmath>

namespace NxaUtils {
namespace {

// Function-local statics exist from first use, so MyRandom's static generator can take its seed
// here during static initialisation.
std::uint32_t& Start() {
    static std::uint32_t start = std::random_device{}();
    return start;
}

}  // namespace

std::mt19937& PlatformRandom::Generator() {
    static std::mt19937 generator{Start()};
    return generator;
}

int PlatformRandom::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float PlatformRandom::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(Generator());
}

void PlatformRandom::SetSeed(std::uint32_t seed) {
    Start() = seed;
    Generator().seed(seed);
}

std::uint32_t PlatformRandom::StartSeed() {
    Generator();
    return Start();
}

std::uint32_t PlatformRandom::NextSeed() { return static_cast<std::uint32_t>(Generator()()); }

}  // namespace NxaUtils
