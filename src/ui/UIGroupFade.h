#pragma once
// Fades a group in, holds it and fades it out on its own timers, then reports the end.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class CanvasGroup;
}

class UIGroupFade : public engine::Component {
public:
    float fadeIn = 0.0f;
    float fadeWait = 2.0f;
    float fadeOut = 0.5f;
    float _fadeIn = 0.0f;
    float _fadeWait = 0.0f;
    float _fadeOut = 0.0f;
    engine::CanvasGroup* canvasGroup = nullptr;
    bool autoStart = false;
    engine::UiEvent<> onFadeOut;

    bool isFading() const { return isFading_; }

    void StartFade(float fadeIn, float fadeWait, float fadeOut, bool autoStart);
    void StartFade() { isFading_ = true; }
    // Full again for the wait, then out again.
    void Restart();
    // The wait ends at the next frame.
    void FadeOut();

    static float SmoothStep(float from, float to, float t);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAlpha(float a);
    bool isFading_ = false;
};
