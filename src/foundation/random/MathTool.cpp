/*
 * Maps, rounds, snaps, wraps and averages numbers in pure functions that keep no state.
 * RoundHalfToEven serves both the integer Map and SnapTo, so ties go to the even neighbour in
 * each. A zero gap leaves a snapped value unchanged.
 */
#include "foundation/random/MathTool.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace NxaUtils {

double MathTool::RoundHalfToEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1;
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has lower -3 and gives
    // -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

float MathTool::Map(float x, float xMin, float xMax, float yMin, float yMax) {
    return (x - xMin) * (yMax - yMin) / (xMax - xMin) + yMin;
}

int MathTool::Map(int x, int xMin, int xMax, int yMin, int yMax) {
    const float mapped = Map(static_cast<float>(x), static_cast<float>(xMin), static_cast<float>(xMax),
                             static_cast<float>(yMin), static_cast<float>(yMax));
    return static_cast<int>(RoundHalfToEven(mapped));
}

// Turns a signed value into a positive factor: 1 gives 2, 0 gives 1 and -1 gives 0.5.
float MathTool::MapScaler(float value) { return value > 0 ? value + 1 : 1 / (std::fabs(value) + 1); }

float MathTool::SnapTo(float input, float gap, float start) {
    if (gap == 0) return input;
    // Grid points sit at start plus multiples of gap: input 7 with gap 5 and start 1 gives 1.2,
    // rounds to 1 and lands on 6.
    return static_cast<float>(RoundHalfToEven((input - start) / gap)) * gap + start;
}

float MathTool::SnapToFloor(float input, float gap, float start) {
    if (gap == 0) return input;
    return std::floor((input - start) / gap) * gap + start;
}

float MathTool::SnapToCeil(float input, float gap, float start) {
    if (gap == 0) return input;
    return std::ceil((input - start) / gap) * gap + start;
}

float MathTool::Wrap(float value, float min, float max) {
    if (max <= min) return 0;
    const float range = max - min;
    float wrapped = value - range * std::floor((value - min) / range);
    // Float rounding can land exactly on max; the range is half-open.
    if (wrapped >= max) wrapped = min;
    return wrapped;
}

int MathTool::Wrap(int value, int min, int max) {
    if (max <= min) return 0;
    const std::int64_t range = static_cast<std::int64_t>(max) - min;
    // The second modulo lifts a negative C++ remainder into range: -1 in [0, 5) leaves -1, then 4.
    // The 64-bit type keeps the differences from overflowing.
    const std::int64_t offset = ((static_cast<std::int64_t>(value) - min) % range + range) % range;
    return static_cast<int>(min + offset);
}

float MathTool::Percent(float a, float b, float start) {
    if (a > b || b < start) return 1;
    if (a < start) return 0;
    return (a - start) / b;
}

float MathTool::Average(std::span<const float> arr) {
    // NaN marks an empty input; int has no such value, so the integer overload gives 0.
    if (arr.empty()) return std::numeric_limits<float>::quiet_NaN();
    float sum = 0;
    for (float v : arr) sum += v;
    return sum / static_cast<float>(arr.size());
}

int MathTool::Average(std::span<const int> arr) {
    if (arr.empty()) return 0;
    std::int64_t sum = 0;
    for (int v : arr) sum += v;
    // Integer division truncates toward zero, so 1 and 2 average to 1.
    return static_cast<int>(sum / static_cast<std::int64_t>(arr.size()));
}

}  // namespace NxaUtils
