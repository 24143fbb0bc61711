/*
 * Turns clock readings into one clamped delta per frame and passes it to the frame loop.
 */
#include "engine/core/RealClockDriver.h"

#include <chrono>

#include "engine/core/FrameLoop.h"

namespace engine {

namespace {
constexpr float kFirstFrame = 1.0f / 60.0f;
}

RealClockDriver::RealClockDriver(float maxDelta, Clock clock)
    : maxDelta_(maxDelta > 0 ? maxDelta : 0.1f), clock_(std::move(clock)) {
    if (!clock_) {
        clock_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

float RealClockDriver::RunFrame() {
    double now = clock_();
    // A negative last_ means no earlier reading exists, so the first frame gets 1/60 s instead of
    // a difference.
    float delta = last_ < 0 ? kFirstFrame : static_cast<float>(now - last_);
    last_ = now;
    if (delta < 0) delta = 0;
    if (delta > maxDelta_) delta = maxDelta_;
    FrameLoop::RunFrame(delta);
    return delta;
}

}  // namespace engine
