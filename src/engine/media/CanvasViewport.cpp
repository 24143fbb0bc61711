/*
 * Takes the smaller of the two scales and halves what is left: 1440 by 1280 gives scale 1, offsetX
 * 360. Sizes below 1 become 1, keeping the scale above 0.
 */
#include "engine/media/CanvasViewport.h"

#include <algorithm>

namespace engine {

CanvasViewport CanvasViewport::Fit(int outputWidth, int outputHeight) {
    CanvasViewport v;
    v.outputWidth = std::max(1, outputWidth);
    v.outputHeight = std::max(1, outputHeight);
    v.scale =
        std::min(static_cast<float>(v.outputWidth) / kCanvasWidth, static_cast<float>(v.outputHeight) / kCanvasHeight);
    v.offsetX = (v.outputWidth - kCanvasWidth * v.scale) / 2;
    v.offsetY = (v.outputHeight - kCanvasHeight * v.scale) / 2;
    return v;
}

}  // namespace engine
