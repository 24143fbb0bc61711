#pragma once
// Advances the frame loop by a fixed step per frame: "150 seconds" is 9,000 frames of 1/60 s and
// runs in milliseconds. Used by tests and the headless tools.
#include <functional>

namespace engine {

class FixedStepDriver {
public:
    explicit FixedStepDriver(float step = 1.0f / 60.0f);

    void RunFrames(int frames);
    // As many whole frames as fit in `seconds` (rounded to the nearest frame).
    void RunFor(float seconds);
    // Runs frames until `done` is true after a frame, at most `maxFrames`; returns `done`'s last answer.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    float step() const { return step_; }

private:
    float step_;
};

}  // namespace engine
