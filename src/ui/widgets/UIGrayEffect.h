#pragma once
// Greys out the graphic on its object: effectFactor 1 is fully grey, colorFactor 1 also darkens
// it. The graphic's own colour is remembered when the effect first applies.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

class UIGrayEffect : public engine::Component {
public:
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
};
