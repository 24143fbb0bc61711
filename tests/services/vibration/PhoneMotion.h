#pragma once

// Moves the phone for a test through the input queue, as the device backend does. Kept out of
// files that include scene headers (the input header's own vector types clash with them).
class PhoneMotion {
public:
    static void Reset();
    // The sideways reading the next frame sees.
    static void TiltX(float x);
    // The frame loop's input step: hands the queued readings to the frame.
    static void BeginFrame();
};
