#pragma once
// Frame time. Advanced once per frame by the frame loop; read by everything else.
namespace engine {

class Time {
public:
    // Scaled by timeScale.
    static float deltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledDeltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Frames run so far; 1 during the first frame.
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

    // Frame loop only: starts the next frame with this real delta.
    static void BeginFrame(float unscaledDelta);
    static void Reset();
};

}  // namespace engine
