/*
 * Keeps a phase in radians, moves it on with frame time, turns it into a wave between -1 and 1 and
 * passes that, times mag, to UpdateFromPhase for a subclass to apply. Start sets the phase and
 * magnitude, each with an optional random part, before it calls Init, so a subclass's Init can
 * replace them.
 */
#include "foundation/behaviours/SineBase.h"

#include <cmath>

#include "engine/core/Time.h"
#include "foundation/random/PlatformRandom.h"

namespace NxaUtils {
namespace {

// The platform's unseeded generator: waves need not repeat from one run to the next.
float Uniform01() { return PlatformRandom::Range(0.0f, std::nextafter(1.0f, 0.0f)); }

float Wrap(float x) {
    float r = std::fmod(x, SineBase::_2pi);
    // fmod keeps the sign of x, so a negative phase needs one turn added to land in range.
    if (r < 0.0f) r += SineBase::_2pi;
    return r;
}

}  // namespace

float SineBase::WaveAt(Wave kind, float x) {
    x = Wrap(x);
    switch (kind) {
        case Wave::sine: return std::sin(x);
        case Wave::triangle:
            if (x <= _pi_2) return x / _pi_2;
            if (x <= _3pi_2) return 1.0f - (x - _pi_2) * 2.0f / _pi;
            return (x - _3pi_2) / _pi_2 - 1.0f;
        case Wave::sawtooth: return 2.0f * x / _2pi - 1.0f;
        case Wave::reverseSawtooth: return 1.0f - 2.0f * x / _2pi;
        case Wave::square: return x < _pi ? -1.0f : 1.0f;
    }
    return 0.0f;
}

void SineBase::Start() {
    i = period != 0.0f ? Wrap(_2pi * (periodOffset + Uniform01() * periodOffsetRandom) / period) : 0.0f;
    mag = _magnitude + Uniform01() * magnitudeRandom;
    initialValue = 0.0f;
    initialValue2 = 0.0f;
    Init();
}

void SineBase::Update() {
    const float dt = engine::Time::deltaTime();
    if (dt == 0.0f) return;
    i = period != 0.0f ? Wrap(i + dt / period * _2pi) : 0.0f;
    _UpdateFromPhase();
}

void SineBase::SetMagnitude(float magnitude) {
    _magnitude = magnitude;
    mag = magnitude + Uniform01() * magnitudeRandom;
}

// x counts turns, not radians: 0.25 and 1.25 both put a sine at its peak.
void SineBase::setPase(float x) {
    i = Wrap(x * _2pi);
    _UpdateFromPhase();
}

void SineBase::_UpdateFromPhase() {
    value = WaveAt(wave, i) * mag;
    UpdateFromPhase(value);
}

}  // namespace NxaUtils
