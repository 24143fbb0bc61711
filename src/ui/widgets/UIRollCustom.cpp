#include "ui/widgets/UIRollCustom.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

using namespace engine;

void UIRollCustom::ShowValue() {
    if (compType != ComponentType::Slider) return;
    if (auto* slider = GetComponent<Slider>()) slider->SetValue(value);
}
