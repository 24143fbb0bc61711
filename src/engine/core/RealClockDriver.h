#pragma once
// Advances the frame loop from a real clock. A stalled frame (a breakpoint, a slow load, the app
// in the background) is clamped to maxDelta so the game does not jump ahead.
#include <functional>

namespace engine {

class RealClockDriver {
public:
    // Seconds from an arbitrary origin; monotonic. Defaults to the steady clock.
    using Clock = std::function<double()>;

    explicit RealClockDriver(float maxDelta = 0.1f, Clock clock = {});

    // Runs one frame; returns the delta it used.
    float RunFrame();
    float maxDelta() const { return maxDelta_; }

private:
    float maxDelta_;
    Clock clock_;
    double last_ = -1;
};

}  // namespace engine
