#include "ui/widgets/UISineColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

using namespace engine;

void UISineColor::Awake() {
    // Before the wave starts, so the period offset sets its first phase.
    Init();
    if (!graphic) graphic = GetComponent<Graphic>();
}

void UISineColor::Init() {
    SetMagnitude(1);
    initialValue = lastKnownValue = 0.5f;
    periodOffset = -0.5f * period;
}

void UISineColor::UpdateFromPhase(float phase) {
    if (Graphic* g = graphic.get()) g->SetColor(Color::Lerp(currentColor, targetColor, (phase + 1) / 2));
}
