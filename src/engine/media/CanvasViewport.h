#pragma once

namespace engine {

// Where the reference canvas sits in an output of some size: scaled uniformly to fit, centred,
// with bars on the two sides that are too long. Output pixels count from the top-left (y down,
// as windows and images do); canvas units from the lower-left (y up).
struct CanvasViewport {
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;

    int outputWidth = kCanvasWidth;
    int outputHeight = kCanvasHeight;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static CanvasViewport Fit(int outputWidth, int outputHeight);

    float ToOutputX(float canvasX) const { return offsetX + canvasX * scale; }
    float ToOutputY(float canvasY) const { return offsetY + (kCanvasHeight - canvasY) * scale; }
    float ToCanvasX(float outputX) const { return (outputX - offsetX) / scale; }
    float ToCanvasY(float outputY) const { return kCanvasHeight - (outputY - offsetY) / scale; }
};

}  // namespace engine
