#pragma once
// How a root canvas scales to the window. ScaleWithScreenSize lays the UI out in the reference
// resolution (720 x 1280 portrait) and scales it: matching width (0) or height (1), or a blend of
// the two in log space; Expand keeps the whole reference area visible, Shrink fills the window
// with it. ConstantPixelSize uses a fixed factor. A scaler that fits the safe area scales the
// reference into the part of the screen clear of notches and home bars instead of the whole.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/platform/PixelRect.h"

namespace engine {

class CanvasScaler : public Copyable<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m);
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return match_; }
    void SetScreenMatchMode(ScreenMatchMode m);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float m);
    float scaleFactor() const { return constantFactor_; }
    void SetScaleFactor(float f);

    bool fitsSafeArea() const { return fitsSafeArea_; }
    void SetFitsSafeArea(bool fits);

    // For a screen of this size (or, fitting the safe area, a safe area of this size).
    float ScaleFactorFor(PixelSize screen) const;

protected:
    void OnEnable() override { Refit(); }
    void OnDisable() override { Refit(); }

private:
    void Refit();

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{720, 1280};
    ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float constantFactor_ = 1.0f;
    bool fitsSafeArea_ = false;
};

}  // namespace engine
