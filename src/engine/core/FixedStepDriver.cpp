/*
 * Turns durations and conditions into a number of equal frames and runs them one after another
 * through FrameLoop.
 */
#include "engine/core/FixedStepDriver.h"

#include <cmath>

#include "engine/core/FrameLoop.h"

namespace engine {

// Zero, negative and NaN steps all fall back to 1/60, which keeps the division in RunFor valid.
FixedStepDriver::FixedStepDriver(float step) : step_(step > 0 ? step : 1.0f / 60.0f) {}

void FixedStepDriver::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) FrameLoop::RunFrame(step_);
}

void FixedStepDriver::RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / step_))); }

bool FixedStepDriver::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        FrameLoop::RunFrame(step_);
        if (done()) return true;
    }
    // Reached at once when maxFrames is 0 or less.
    return done();
}

}  // namespace engine
