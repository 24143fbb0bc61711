#pragma once
// A label that rolls smoothly from the value it shows to a target value, in one of nine formats.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Text;
}

class UIRollNumber : public engine::Component {
public:
    static constexpr const char* REPLACE_STRING = "{{0}}";
    enum class VALUE_TYPE {
        INTEGER = 0,
        FIXED_2 = 1,
        TIMER = 2,
        TIMER_FULL = 3,
        PERCENTAGE = 4,
        KMBT_FIXED2 = 5,
        THOUSAND_SEPARATOR = 6,
        FIXED_1 = 7,
        CUSTOMER = 8,
    };

    engine::Handle<engine::Text> textLabel;
    float value = 0;
    bool showPlusSymbol = false;
    float lerpValue = 0.1f;
    bool playAtStart = true;
    float runWaitTimer = 0;
    std::string formatTemplate = REPLACE_STRING;
    VALUE_TYPE valueType = VALUE_TYPE::INTEGER;
    engine::UiEvent<> scrollStartEvent;  // declared for templates; not raised
    engine::UiEvent<> scrollEndEvent;

    float targetValue() const { return _targetValue; }
    void SetTargetValue(float target) { ScrollTo(target); }
    void ScrollTo(float target);
    void ForceSetValue(float v);
    void Stop();
    void Scroll();
    bool isScrolling() const { return isScrolling_; }
    bool isDelayWait() const { return isDelayWait_; }

    // Texts use "." as the decimal point and "," between groups of thousands.
    static std::string Format(float value, VALUE_TYPE type);
    static std::string ParseTimer(float timer, bool isFullTimer);
    // Fixed decimals, halves away from zero ("F1", "F2"); with thousands groups when grouped ("N0").
    static std::string Fixed(double value, int decimals, bool grouped = false);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowValue();

    float _targetValue = 0;
    bool isScrolling_ = false;
    bool isDelayWait_ = false;
    engine::InvokeHandle delayedStart_;
};
