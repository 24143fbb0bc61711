#include "foundation/behaviours/MaterialSineColor.h"

#include "engine/world/MeshRenderer.h"

namespace NxaUtils {

void MaterialSineColor::Start() {
    // Replaces the wave's own start: no random phase, the colour from its low point.
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
    Init();
    if (meshRenderer) meshRenderer->material().color = currentColor;
}

void MaterialSineColor::Init() {
    SetMagnitude(1.0f);
    periodOffset = -period / 2;
    initialValue = lastKnownValue = 0.5f;
    i = 0;
}

void MaterialSineColor::UpdateFromPhase(float v) {
    if (meshRenderer) meshRenderer->material().color = engine::Color::Lerp(currentColor, targetColor, (v + 1) / 2);
}

}  // namespace NxaUtils
