/*
 * Adds up time and switches between Running and Finished, then compares the state with that of the
 * last tick to raise the finish flag. StartTimer arms it, and the owner's Tick calls drive it.
 */
#include "foundation/pool/Timer.h"

#include <algorithm>

#include "foundation/pool/FrameStep.h"

namespace NxaUtils {

void Timer::StartTimer(float newDuration) {
    duration = newDuration;
    elapseTime = 0.0f;
    state = State::Running;
    paused = false;
    onFinished_ = false;
}

void Timer::Tick(float dt) {
    if (paused) return;
    elapseTime += dt == -1.0f ? FrameStep() : dt;
    if (state == State::Finished) {
        if (loop) {
            elapseTime = 0.0f;
            state = State::Running;
        }
    } else if (state == State::Running && elapseTime >= duration) {
        state = State::Finished;
    }
    onFinished_ = false;
    if (state != _lastState) {
        _lastState = state;
        onFinished_ = state == State::Finished;
    }
}

float Timer::progress() const {
    // A zero or negative duration counts as complete, which also avoids the division.
    if (duration <= 0.0f) return 1.0f;
    return std::clamp(elapseTime / duration, 0.0f, 1.0f);
}

}  // namespace NxaUtils
