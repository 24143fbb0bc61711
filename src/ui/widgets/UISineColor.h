#pragma once
// A graphic whose colour swings between two colours on the wave.
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "foundation/behaviours/SineBase.h"

namespace engine {
class Graphic;
}

class UISineColor : public NxaUtils::SineBase {
public:
    engine::Color targetColor = engine::Color::red();
    engine::Color currentColor = engine::Color::white();
    engine::Handle<engine::Graphic> graphic;

protected:
    void Awake() override;
    void Init() override;
    void UpdateFromPhase(float phase) override;
};
