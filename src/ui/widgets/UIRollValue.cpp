#include "ui/widgets/UIRollValue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

using namespace engine;

void UIRollValue::Awake() {
    if (playAtStart) {
        ShowValue();
        Scroll();
    }
}

void UIRollValue::ScrollTo(float target) {
    _targetValue = target;
    Scroll();
}

void UIRollValue::Scroll() {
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

void UIRollValue::Stop() {
    value = _targetValue;
    delayedStart_.Cancel();
    isScrolling_ = false;
    isDelayWait_ = false;
    ShowValue();
}

void UIRollValue::Update() {
    if (!isScrolling_) return;
    value = value + (_targetValue - value) * std::min(1.0f, Time::deltaTime() * 60.0f * lerpValue);
    ShowValue();
    if (std::fabs(value - _targetValue) <= 0.001f) {
        value = _targetValue;
        OnArrived();
        isScrolling_ = false;
        scrollEndEvent.Invoke();
    }
}
