#include "ui/widgets/UIRollCustom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

using namespace engine;

void UIRollCustom::Awake() {
    if (playAtStart) {
        ShowValue();
        Scroll();
    }
}

void UIRollCustom::ScrollTo(float target) {
    _targetValue = target;
    Scroll();
}

void UIRollCustom::Scroll() {
    if (isScrolling_) return;
    if (runWaitTimer > 0) {
        if (isDelayWait_) return;
        isDelayWait_ = true;
        delayedStart_ = Invoke(
            [this] {
                isDelayWait_ = false;
                isScrolling_ = true;
            },
            runWaitTimer);
    } else {
        isScrolling_ = true;
    }
}

void UIRollCustom::Stop() {
    value = _targetValue;
    delayedStart_.Cancel();
    isScrolling_ = false;
    isDelayWait_ = false;
    ShowValue();
}

void UIRollCustom::Update() {
    if (!isScrolling_) return;
    value = value + (_targetValue - value) * std::min(1.0f, Time::deltaTime() * 60.0f * lerpValue);
    ShowValue();
    if (std::fabs(value - _targetValue) <= 0.001f) {
        value = _targetValue;
        ShowValue();  // a slider left a hair short of its target would show it
        isScrolling_ = false;
        scrollEndEvent.Invoke();
    }
}

void UIRollCustom::ShowValue() {
    if (compType != ComponentType::Slider) return;
    if (auto* slider = GetComponent<Slider>()) slider->SetValue(value);
}
