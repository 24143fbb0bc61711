#pragma once
// Greys out the graphic on its object: effectFactor 1 is fully grey, colorFactor 1 also darkens
// it. The graphic's own colour is remembered when the effect first applies. A tint cannot take
// the colour out of a picture, so an image may be given a grey twin of its picture, shown while
// the effect is at least half on.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/media/Sprite.h"

class UIGrayEffect : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> greySprite;  // may be unset

    float effectFactor() const { return effectFactor_; }
    float colorFactor() const { return colorFactor_; }
    void SetEffectFactor(float f);
    void SetColorFactor(float f);

private:
    void Apply();
    float effectFactor_ = 0;
    float colorFactor_ = 0;
    bool remembered_ = false;
    engine::Color original_;
    std::shared_ptr<const engine::Sprite> originalSprite_;
};
