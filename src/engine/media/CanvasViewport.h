#pragma once

namespace engine {

// Where the canvas sits in an output of some size. The canvas keeps the reference's short side
// (720 wide, or 1280 tall on wider screens) and stretches along the other axis to the output's
// shape, so a portrait output from 3:4 to 21:9 and taller is filled edge to edge at one uniform
// scale. Outputs wider than 3:4 (a landscape desktop window) show the widest portrait canvas,
// centred, with bars at the sides. Output pixels count from the top-left (y down, as windows
// and images do); canvas units from the lower-left (y up).
struct CanvasViewport {
    // The reference layout: every screen is designed for at least this much.
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;
    // The widest canvas shape laid out (width / height); wider outputs get side bars.
    static constexpr float kWidestAspect = 0.75f;

    int outputWidth = kCanvasWidth;
    int outputHeight = kCanvasHeight;
    // The canvas as it is laid out for this output, in canvas units.
    int canvasWidth = kCanvasWidth;
    int canvasHeight = kCanvasHeight;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static CanvasViewport Fit(int outputWidth, int outputHeight);

    float ToOutputX(float canvasX) const { return offsetX + canvasX * scale; }
    float ToOutputY(float canvasY) const { return offsetY + (canvasHeight - canvasY) * scale; }
    float ToCanvasX(float outputX) const { return (outputX - offsetX) / scale; }
    float ToCanvasY(float outputY) const { return canvasHeight - (outputY - offsetY) / scale; }
};

}  // namespace engine
