/*
 * Keeps one shared set of real and scaled clocks, which BeginFrame advances together and the
 * getters read.
 */
#include "engine/core/Time.h"

namespace engine {

namespace {
struct TimeState {
    float delta = 0, unscaledDelta = 0, scale = 1;
    // Totals are doubles so that small deltas are not lost in a long run; the float getters round
    // only the returned value.
    double time = 0, unscaledTime = 0;
    int frames = 0;
};
TimeState& S() {
    static TimeState s;
    return s;
}
}  // namespace

float Time::deltaTime() { return S().delta; }
float Time::time() { return static_cast<float>(S().time); }
double Time::timeAsDouble() { return S().time; }
float Time::unscaledDeltaTime() { return S().unscaledDelta; }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
int Time::frameCount() { return S().frames; }
float Time::timeScale() { return S().scale; }
void Time::SetTimeScale(float scale) { S().scale = scale < 0 ? 0 : scale; }

void Time::BeginFrame(float unscaledDelta) {
    TimeState& s = S();
    if (!(unscaledDelta > 0)) unscaledDelta = 0;  // also catches NaN
    s.unscaledDelta = unscaledDelta;
    // With scale 0.5, a 0.02 s frame adds 0.01 to time and 0.02 to unscaledTime. A scale set
    // during a frame counts from the next one.
    s.delta = unscaledDelta * s.scale;
    s.unscaledTime += unscaledDelta;
    s.time += s.delta;
    ++s.frames;
}

void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
