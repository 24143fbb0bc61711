/*
 * Eases a shown value towards the owner's target and draws both: the trailing bar takes the larger
 * of the two, the front bar the smaller.
 */
#include "ui/widgets/UIAmountLerpBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

void UIAmountLerpBar::Awake() {
    if (!startFillAnimate) ForceSetProgress(1);
    canvasGroup = GetComponent<CanvasGroup>();
}

void UIAmountLerpBar::ForceSetProgress(float value) {
    // Sets target and shown value together, leaving Update no gap to animate.
    progress = _progress = value;
    if (Image* trail = mColorBar1.get()) trail->SetFillAmount(value);
    if (Image* front = mColorBar2.get()) front->SetFillAmount(value);
}

void UIAmountLerpBar::Update() {
    // At speed 2 a 0.05 s frame closes a tenth of the gap: from 1 towards 0.5 it shows 0.95, then
    // 0.905.
    _progress = Mathf::Lerp(_progress, progress, lerpSpeed * Time::deltaTime());
    Image* trail = mColorBar1.get();
    Image* front = mColorBar2.get();
    const bool growing = _progress < progress;
    if (trail) {
        trail->SetColor(growing ? healColor : damageColor);
        trail->SetFillAmount(growing ? progress : _progress);
    }
    if (front) front->SetFillAmount(growing ? _progress : progress);
}
