#pragma once
// Rolls a value like UIRollNumber and shows it on the slider of the same object.
#include "ui/widgets/UIRollValue.h"

class UIRollCustom : public UIRollValue {
public:
    enum class ComponentType { Text = 0, Slider = 1 };

    ComponentType compType = ComponentType::Slider;

protected:
    // A text roll has nothing defined to show; only the slider is written.
    void ShowValue() override;
    // A slider left a hair short of its target would show it.
    void OnArrived() override { ShowValue(); }
};
