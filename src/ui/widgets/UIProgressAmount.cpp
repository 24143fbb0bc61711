#include "ui/widgets/UIProgressAmount.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

using namespace engine;

void UIProgressAmount::Start() {
    if (Image* top = imageTop.get()) top->SetColor(colorHeal);
    _progress = progress;
    UpdateBarState();
}

void UIProgressAmount::Update() {
    const float dt = Time::deltaTime();
    _progress = std::fabs(progress - _progress) >= 0.01f ? Mathf::Lerp(_progress, progress, 2 * dt) : progress;
    UpdateBarState();
    CheckLessHpFade();
}

void UIProgressAmount::UpdateBarState() {
    Image* bottom = imageBottom.get();
    Image* top = imageTop.get();
    const bool growing = progress >= _progress;
    if (bottom) {
        bottom->SetFillAmount(growing ? progress : _progress);
        bottom->SetColor(growing ? colorIncrease : colorReduce);
    }
    if (top) top->SetFillAmount(growing ? _progress : progress);
}

void UIProgressAmount::CheckLessHpFade() {
    Image* bg = imageBg.get();
    if (bg == nullptr) return;
    const float dt = Time::deltaTime();
    if (progress <= dangerRange) {
        _dangerFadeTime += 2 * dt;
        const float t = std::fmod(_dangerFadeTime, 1.0f);
        const float w = t <= 0.5f ? 2 * t : 2 * (1 - t);
        bg->SetColor(Color::LerpUnclamped(colorBg, colorDanger, w));
    } else {
        bg->SetColor(Color::Lerp(bg->color(), colorBg, 10 * dt));
    }
}
