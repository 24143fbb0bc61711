#pragma once
#include "engine/core/Color.h"
#include "foundation/behaviours/SineBase.h"

namespace engine {
class MeshRenderer;
}

namespace NxaUtils {

// A colour wave on a mesh renderer's own material: currentColor at the wave's low point,
// targetColor at its high point. The wave starts at the low point.
class MaterialSineColor : public SineBase {
public:
    engine::Color targetColor = engine::Color::red();
    engine::Color currentColor = engine::Color::white();
    engine::MeshRenderer* meshRenderer = nullptr;  // the object's own when not set

protected:
    void Start() override;
    void Init() override;
    void UpdateFromPhase(float value) override;
};

}  // namespace NxaUtils
