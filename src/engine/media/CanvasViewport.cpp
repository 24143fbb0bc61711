#include "engine/media/CanvasViewport.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Whole canvas units that cover the output: no sliver of a bar at an odd size.
int Covering(float units) { return static_cast<int>(std::ceil(units - 0.01f)); }

}  // namespace

CanvasViewport CanvasViewport::Fit(int outputWidth, int outputHeight) {
    CanvasViewport v;
    v.outputWidth = std::max(1, outputWidth);
    v.outputHeight = std::max(1, outputHeight);
    const float w = static_cast<float>(v.outputWidth), h = static_cast<float>(v.outputHeight);
    const float aspect = w / h;
    if (aspect * kCanvasHeight <= kCanvasWidth) {
        // Taller than the reference: the width matches, the height stretches.
        v.scale = w / kCanvasWidth;
        v.canvasWidth = kCanvasWidth;
        v.canvasHeight = std::max(kCanvasHeight, Covering(h / v.scale));
    } else {
        // Wider: the height matches, the width stretches up to the widest shape laid out.
        v.scale = h / kCanvasHeight;
        v.canvasHeight = kCanvasHeight;
        const float widest = kCanvasHeight * kWidestAspect;
        v.canvasWidth = std::max(kCanvasWidth, Covering(std::min(w / v.scale, widest)));
    }
    v.offsetX = (w - v.canvasWidth * v.scale) / 2;
    v.offsetY = (h - v.canvasHeight * v.scale) / 2;
    return v;
}

}  // namespace engine
