#pragma once

namespace NxaUtils {

// A timer its owner ticks. OnFinished() is true for exactly one tick per completion; a looping
// timer restarts on the tick after it finished (that tick's time is dropped).
class Timer {
public:
    enum class State { Idle = 0, Running = 1, Finished = 2 };

    Timer() = default;
    Timer(float seconds, bool repeat) : duration(seconds), loop(repeat) {}

    void StartTimer(float newDuration);
    // dt of -1 means the current frame's time step.
    void Tick(float dt = -1.0f);

    bool IsFinshed() const { return state == State::Finished; }
    bool IsRunning() const { return state == State::Running; }
    bool OnFinished() const { return onFinished_; }
    // elapseTime / duration within 0..1 (1 for a zero duration).
    float progress() const;
    float ElapseTime() const { return elapseTime; }
    void ElapseTime(float value) { elapseTime = value; }

    State state = State::Idle;
    float duration = 1.0f;
    float elapseTime = 0.0f;
    bool loop = false;
    bool paused = false;

private:
    State _lastState = State::Idle;
    bool onFinished_ = false;
};

}  // namespace NxaUtils
