/*
 * Recomputes the tint from the remembered colour whenever a factor is set, so repeated calls do
 * not add up and factors of 0 restore the original.
 */
#include "ui/widgets/UIGrayEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

using namespace engine;

void UIGrayEffect::SetEffectFactor(float f) {
    effectFactor_ = std::clamp(f, 0.0f, 1.0f);
    Apply();
}

void UIGrayEffect::SetColorFactor(float f) {
    colorFactor_ = std::clamp(f, 0.0f, 1.0f);
    Apply();
}

void UIGrayEffect::Apply() {
    auto* g = GetComponent<Graphic>();
    if (g == nullptr) return;
    auto* image = dynamic_cast<Image*>(g);
    if (!remembered_) {
        original_ = g->color();
        if (image) originalSprite_ = image->sprite();
        remembered_ = true;
    }
    if (image && greySprite) image->SetSprite(effectFactor_ >= 0.5f ? greySprite : originalSprite_);
    const Color c = original_;
    // The weights sum to 1, so white stays white. Pure red gives 0.3, and a colorFactor of 1
    // darkens that to 0.195.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const float dark = 1 - 0.35f * colorFactor_;
    auto mix = [&](float v) { return (v + (grey - v) * effectFactor_) * dark; };
    g->SetColor({mix(c.r), mix(c.g), mix(c.b), c.a});
}
