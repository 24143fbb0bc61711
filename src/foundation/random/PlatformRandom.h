#pragma once

#include <cstdint>
#include <random>

namespace NxaUtils {

// The unseeded generator for choices that need not repeat from one play to the next (which
// pictures a level uses, how they are dealt, cosmetic picks). Independent of MyRandom's
// per-level seed. SetSeed exists so tools and tests can make a deal repeatable.
class PlatformRandom {
public:
    // [min, max); an empty or inverted range gives min.
    static int Range(int min, int max);
    // Uniform in [min, max]; an inverted range gives min.
    static float Range(float min, float max);
    static void SetSeed(std::uint32_t seed);

private:
    static std::mt19937& Generator();
};

}  // namespace NxaUtils
