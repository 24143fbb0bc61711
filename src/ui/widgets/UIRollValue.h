#pragma once
// A value that rolls smoothly towards a target, optionally after a wait; what shows it (a label, a
// slider) is the subclass's.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

class UIRollValue : public engine::Component {
public:
    float value = 0;
    float lerpValue = 0.1f;
    bool playAtStart = true;
    float runWaitTimer = 0;
    engine::UiEvent<> scrollStartEvent;  // declared for templates; not raised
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
    virtual void ShowValue() = 0;
    // Called once the value has landed on the target, before scrollEndEvent.
    virtual void OnArrived() {}

    float _targetValue = 0;

private:
    bool isScrolling_ = false;
    bool isDelayWait_ = false;
    engine::InvokeHandle delayedStart_;
};
