#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "foundation/random/Vector2.h"
#include "foundation/random/Vector3.h"

namespace NxaUtils {

// The one seedable random source of the process. Every draw takes exactly one value from the
// generator, so the order and number of calls is part of what makes a level reproducible.
class MyRandom {
public:
    static void SetSeed(int speed);
    static void ResetSeed();

    // [min, max); max equal to min gives min (a draw is still taken); max below min throws.
    // Inline with the generator: the shuffle of a reshuffled board makes hundreds of draws.
    static int Range(int min, int max) {
        if (max < min) ThrowRangeBelow(min, max);
        const double u = Next();
        const std::int64_t span = static_cast<std::int64_t>(max) - min;
        // u * span is never negative, so truncation is the floor (and far cheaper than the libm call).
        auto offset = static_cast<std::int64_t>(u * static_cast<double>(span));
        // Rounding of u * span can reach span itself for very wide ranges; keep the bound exclusive.
        if (span > 0 && offset >= span) offset = span - 1;
        return static_cast<int>(min + offset);
    }
    static float Range(float min, float max) {
        const float diff = max - min;
        return static_cast<float>(Next() * static_cast<double>(diff) + static_cast<double>(min));
    }
    static bool Bool() { return Range(0.0f, 1.0f) > 0.5f; }

    // Index chosen with probability weights[i] / sum over the first limitCount weights (all when
    // limitCount <= 0); -1 when nothing can be drawn. Always takes one draw.
    static int WeightIndex(std::span<const int> weights, int limitCount);

    template <typename T>
    static T List(const std::vector<T>& list) {
        return Array(std::span<const T>(list));
    }
    template <typename T>
    static T Array(std::span<const T> list);
    template <typename T>
    static T ListWeight(const std::vector<T>& list, std::span<const int> weights);
    template <typename T>
    static void Shuffle(std::vector<T>& myList);
    template <typename T>
    static std::vector<T> ListMult(const std::vector<T>& list, int count);
    template <typename T>
    static std::vector<T> ListMultWeight(const std::vector<T>& list, std::span<const int> weights, int count);

    static std::vector<int> SplitInt(int sum, int piece);
    static std::vector<float> SplitFloat(float sum, int piece);

    static Vector2 Circle2D(float radius) { return Circle2D(0.0f, radius); }
    static Vector2 Circle2D(float rMin, float rMax);
    static Vector3 Circle3D(float rMin, float rMax, Vector3 direction);

    static void Test();

private:
    MyRandom() = delete;
    [[noreturn]] static void ThrowRangeBelow(int min, int max);
    // Next uniform value in [0, 1); the top 53 bits give every double in [0, 1) on an even grid.
    static double Next() { return static_cast<double>(random() >> 11) * 0x1.0p-53; }

    // Clock-seeded at start-up. A plain static rather than a function-local one: no guard to check
    // on every draw.
    static std::mt19937_64 random;
};

template <typename T>
T MyRandom::Array(std::span<const T> list) {
    if (list.empty()) return T{};
    if (list.size() == 1) return list[0];
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
}

template <typename T>
T MyRandom::ListWeight(const std::vector<T>& list, std::span<const int> weights) {
    if (list.empty()) return T{};
    if (list.size() == 1) return list[0];
    int index = WeightIndex(weights, static_cast<int>(list.size()));
    if (index < 0 || index >= static_cast<int>(list.size())) index = static_cast<int>(list.size()) - 1;
    return list[static_cast<std::size_t>(index)];
}

template <typename T>
void MyRandom::Shuffle(std::vector<T>& myList) {
    const int n = static_cast<int>(myList.size());
    for (int i = 0; i < n; ++i) {
        // n - 1 is the exclusive bound on purpose: the sequence of draws is part of the behaviour.
        int j = Range(0, n - 1);
        if (j != i) std::swap(myList[static_cast<std::size_t>(i)], myList[static_cast<std::size_t>(j)]);
    }
}

template <typename T>
std::vector<T> MyRandom::ListMult(const std::vector<T>& list, int count) {
    std::vector<T> rest = list;
    if (rest.size() < 2) return rest;
    count = std::min(count, static_cast<int>(rest.size()));
    std::vector<T> result;
    for (int i = 0; i < count; ++i) {
        auto k = static_cast<std::ptrdiff_t>(Range(0, static_cast<int>(rest.size())));
        result.push_back(rest[static_cast<std::size_t>(k)]);
        rest.erase(rest.begin() + k);
    }
    return result;
}

template <typename T>
std::vector<T> MyRandom::ListMultWeight(const std::vector<T>& list, std::span<const int> weights, int count) {
    std::vector<T> rest = list;
    if (rest.size() < 2) return rest;
    std::vector<int> restWeights(weights.begin(), weights.end());
    count = std::min(count, static_cast<int>(rest.size()));
    std::vector<T> result;
    for (int i = 0; i < count; ++i) {
        const int remaining = static_cast<int>(rest.size());
        int k = WeightIndex(restWeights, remaining);
        if (k < 0) {
            // Nothing drawable (all weights 0, or the weights ran out): take the last candidate,
            // as ListWeight does.
            k = std::min(static_cast<int>(restWeights.size()), remaining) - 1;
            if (k < 0) k = remaining - 1;
        }
        result.push_back(rest[static_cast<std::size_t>(k)]);
        rest.erase(rest.begin() + k);
        if (k < static_cast<int>(restWeights.size())) restWeights.erase(restWeights.begin() + k);
    }
    return result;
}

}  // namespace NxaUtils
