#pragma once

#include <cstdint>
#include <random>

namespace NxaUtils {

// The unseeded generator for choices that need not repeat from one level play to the next (skin,
// background, effects). Independent of MyRandom's per-level seed. It starts from a seed taken
// from the system once per process; a recording keeps that seed so a replay can start from it,
// and tools and tests set one to make a run repeatable.
class PlatformRandom {
public:
    // [min, max); an empty or inverted range gives min.
    static int Range(int min, int max);
    // Uniform in [min, max]; an inverted range gives min.
    static float Range(float min, float max);
    // Restarts the sequence from `seed`, which StartSeed reports from then on.
    static void SetSeed(std::uint32_t seed);
    // What the current sequence started from.
    static std::uint32_t StartSeed();
    // A seed for another generator, drawn from this one, so that it follows the same start.
    static std::uint32_t NextSeed();

private:
    static std::mt19937& Generator();
};

}  // namespace NxaUtils
