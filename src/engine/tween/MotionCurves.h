#pragma once

namespace engine {

// The scalar shapes behind punch and jump, on progress t in [0, 1].
class MotionCurves {
public:
    // Half-swings of a punch in `seconds` at `vibrato` swings per second; at least one.
    static int PunchHalfSwings(int vibrato, float seconds);
    // Offset factor of a punch: the first half-swing reaches 1; each later one is smaller by
    // an equal step and those going back are scaled by elasticity (clamped to [0, 1]).
    // Zero at both ends.
    static float PunchWave(float t, int halfSwings, float elasticity);
    // Height factor of `jumps` equal parabolic hops: 0 on the ground, 1 at each top.
    static float JumpArc(float t, int jumps);
};

}  // namespace engine
