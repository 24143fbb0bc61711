/*
 * Runs a group's alpha through three phases, fade in, wait and fade out, each with its own elapsed
 * time and length. Update advances at most one timer per frame and skips a phase whose length is
 * 0. When no phase is left it stops, tells onFadeOut and hides the group.
 */
#include "ui/UIGroupFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

float UIGroupFade::SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Cubic curve with flat ends: t of 0.25 gives about 0.156, and 0.5 gives 0.5.
    const float s = t * t * (3 - 2 * t);
    return from + (to - from) * s;
}

void UIGroupFade::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
    StartFade(fadeIn, fadeWait, fadeOut, autoStart);
}

void UIGroupFade::SetAlpha(float a) {
    if (canvasGroup) canvasGroup->SetAlpha(a);
}

void UIGroupFade::StartFade(float in, float wait, float out, bool start) {
    fadeIn = in;
    fadeWait = wait;
    fadeOut = out;
    _fadeIn = _fadeWait = _fadeOut = 0;
    SetAlpha(fadeIn != 0 ? 0.0f : 1.0f);
    isFading_ = start;
}

void UIGroupFade::Restart() {
    // _fadeIn is left alone, so a fade-in that has finished is not played again.
    _fadeWait = 0;
    _fadeOut = 0;
    isFading_ = true;
}

void UIGroupFade::FadeOut() {
    isFading_ = true;
    _fadeWait = fadeWait;
    _fadeOut = 0;
}

void UIGroupFade::Update() {
    if (!isFading_) return;
    const float dt = Time::deltaTime();
    // The timer may overshoot its length on the last step; SmoothStep clamps the ratio, so alpha
    // still ends at exactly 1.
    if (_fadeIn <= fadeIn && fadeIn != 0) {
        _fadeIn += dt;
        SetAlpha(SmoothStep(0, 1, _fadeIn / fadeIn));
    } else if (_fadeWait <= fadeWait && fadeWait != 0) {
        _fadeWait += dt;
        SetAlpha(1);
    } else if (_fadeOut <= fadeOut && fadeOut != 0) {
        _fadeOut += dt;
        SetAlpha(SmoothStep(1, 0, _fadeOut / fadeOut));
    } else {
        // Cleared before the listeners run, so that a listener which starts a new fade keeps it
        // running.
        isFading_ = false;
        onFadeOut.Invoke();
        SetAlpha(0);
    }
}
