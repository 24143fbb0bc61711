/*
 * Stateless wave functions that turn progress into an offset factor, to be scaled by the caller.
 */
#include "engine/tween/MotionCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

int MotionCurves::PunchHalfSwings(int vibrato, float seconds) {
    const float swings = std::round(static_cast<float>(vibrato) * seconds);
    // NaN, infinity and anything up to 1 give 1; the cap keeps the cast to int in range.
    return std::isfinite(swings) && swings > 1 ? static_cast<int>(std::min(swings, 10000.0f)) : 1;
}

float MotionCurves::PunchWave(float t, int halfSwings, float elasticity) {
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    const int h = std::max(1, halfSwings);
    const float at = t * static_cast<float>(h);
    const int k = std::min(h - 1, static_cast<int>(at));
    const float within = at - static_cast<float>(k);
    float amplitude = 1.0f - static_cast<float>(k) / static_cast<float>(h);
    // Odd half-swings go back. With 4 half-swings, elasticity 0.5 and t = 0.375: at = 1.5, k = 1,
    // amplitude 0.75 becomes -0.375, and the sine is at its peak.
    if (k % 2 == 1) amplitude *= -std::clamp(elasticity, 0.0f, 1.0f);
    return amplitude * std::sin(std::numbers::pi_v<float> * within);
}

float MotionCurves::JumpArc(float t, int jumps) {
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    const float at = t * static_cast<float>(std::max(1, jumps));
    const float u = at - std::floor(at);
    return 4.0f * u * (1.0f - u);
}

}  // namespace engine
