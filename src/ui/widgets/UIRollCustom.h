#pragma once
// Rolls a value like UIRollNumber and shows it on the slider of the same object.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

class UIRollCustom : public engine::Component {
public:
    enum class ComponentType { Text = 0, Slider = 1 };

    ComponentType compType = ComponentType::Slider;
    float value = 0;
    float lerpValue = 0.1f;
    bool playAtStart = true;
    float runWaitTimer = 0;
    engine::UiEvent<> scrollStartEvent;  // not raised
    engine::UiEvent<> scrollEndEvent;

    float targetValue() const { return _targetValue; }
    void SetTargetValue(float target) { ScrollTo(target); }
    void ScrollTo(float target);
    void Stop();
    void Scroll();
    bool isScrolling() const { return isScrolling_; }
    bool isDelayWait() const { return isDelayWait_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // A text roll has nothing defined to show; only the slider is written.
    void ShowValue();

    float _targetValue = 0;
    bool isScrolling_ = false;
    bool isDelayWait_ = false;
    engine::InvokeHandle delayedStart_;
};
