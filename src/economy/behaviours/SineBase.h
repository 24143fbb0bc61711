#pragma once

#include "engine/core/Component.h"

namespace NxaNative::RedPacket {

// A periodic wave driving something each frame; the kinds decide what (BhvSine moves, turns or
// scales its object). The wave starts before the first frame, once the template has set the
// fields, so the kinds read their channel's starting value from the finished object.
class SineBase : public engine::Component {
public:
    enum class Wave { sine = 0, triangle = 1, sawtooth = 2, reverseSawtooth = 3, square = 4 };

    static constexpr float _2pi = 6.2831855f;
    static constexpr float _pi_2 = 1.5707964f;
    static constexpr float _3pi_2 = 4.712389f;
    static constexpr float _pi = 3.1415927f;

    Wave wave = Wave::sine;
    float period = 4.0f;        // seconds
    float periodRandom = 0.0f;  // not used
    float periodOffset = 0.0f;  // seconds
    float periodOffsetRandom = 0.0f;
    float magnitudeRandom = 0.0f;
    float value = 0.0f;  // the last output
    float i = 0.0f;      // phase, 0 ≤ i < 2π
    float mag = 1.0f;    // the effective magnitude
    float initialValue = 0.0f, initialValue2 = 0.0f;
    float lastKnownValue = 0.0f, lastKnownValue2 = 0.0f;

    float magnitude() const { return _magnitude; }
    // Also draws the effective magnitude again.
    void SetMagnitude(float magnitude);
    float GetValue() const { return value; }
    // x in whole periods.
    void setPase(float x);
    // Outputs the wave at the current phase.
    void _UpdateFromPhase();

    // The wave's shape at x (reduced modulo 2π), between −1 and 1.
    static float WaveAt(Wave wave, float x);

protected:
    virtual void Init() {}
    virtual void UpdateFromPhase(float output) {}

    void Start() override;
    void Update() override;

    float _magnitude = 1.0f;
};

}  // namespace NxaNative::RedPacket
