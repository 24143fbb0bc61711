#pragma once

#include <span>

namespace NxaUtils {

// Scalar helpers: range mapping, snapping, wrapping, percentages and averages.
class MathTool {
public:
    static float Map(float x, float xMin, float xMax, float yMin, float yMax);
    // The float Map, rounded to the nearest integer with halves to even.
    static int Map(int x, int xMin, int xMax, int yMin, int yMax);
    static float MapScaler(float value);

    static float SnapTo(float input, float gap, float start);
    static float SnapToFloor(float input, float gap, float start);
    static float SnapToCeil(float input, float gap, float start);

    // value brought into [min, max); 0 when max <= min.
    static float Wrap(float value, float min, float max);
    static int Wrap(int value, int min, int max);

    static float Percent(float a, float b, float start);

    static float Average(std::span<const float> arr);
    static int Average(std::span<const int> arr);

    static double RoundHalfToEven(double value);
};

}  // namespace NxaUtils
