/*
 * Turns a screen size into a scale factor and has the canvas on the same object refit whenever a
 * setting changes. Each setter stores its value first and then calls Refit, because the canvas
 * reads the settings back through ScaleFactorFor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
    mode_ = m;
    Refit();
}

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    reference_ = r;
    Refit();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode m) {
    match_ = m;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    matchWidthOrHeight_ = Mathf::Clamp01(m);
    Refit();
}

void CanvasScaler::SetScaleFactor(float f) {
    constantFactor_ = f;
    Refit();
}

void CanvasScaler::SetFitsSafeArea(bool fits) {
    fitsSafeArea_ = fits;
    Refit();
}

void CanvasScaler::Refit() {
    // A disabled canvas is skipped here; it fits itself when it is enabled.
    if (Canvas* c = GetComponent<Canvas>(); c && c->isActiveAndEnabled()) c->UpdateRect();
}

float CanvasScaler::ScaleFactorFor(PixelSize screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantFactor_ > 0 ? constantFactor_ : 1.0f;
    // Sizes of zero or less would give a useless scale or a logarithm without a finite value, so
    // they fall back to 1.
    if (screen.width <= 0 || screen.height <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1.0f;
    const float byWidth = static_cast<float>(screen.width) / reference_.x;
    const float byHeight = static_cast<float>(screen.height) / reference_.y;
    // For a 1440 x 1280 screen and a 720 x 1280 reference the ratios are 2 and 1: Expand gives 1,
    // Shrink gives 2, and a match of 0.5 gives 2 to the power 0.5, about 1.41.
    switch (match_) {
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space makes 0.5 treat a twice-as-wide and a twice-as-tall window alike.
    const float logScale = Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight_);
    return std::exp2(logScale);
}

}  // namespace engine
