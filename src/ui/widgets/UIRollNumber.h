#pragma once
// A label that rolls smoothly from the value it shows to a target value, in one of nine formats.
#include <string>

#include "engine/core/Handle.h"
#include "ui/widgets/UIRollValue.h"

namespace engine {
class Text;
}

class UIRollNumber : public UIRollValue {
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
    bool showPlusSymbol = false;
    std::string formatTemplate = REPLACE_STRING;
    VALUE_TYPE valueType = VALUE_TYPE::INTEGER;

    void ForceSetValue(float v);

    // Texts use "." as the decimal point and "," between groups of thousands.
    static std::string Format(float value, VALUE_TYPE type);
    static std::string ParseTimer(float timer, bool isFullTimer);
    // Fixed decimals, halves away from zero ("F1", "F2"); with thousands groups when grouped ("N0").
    static std::string Fixed(double value, int decimals, bool grouped = false);

protected:
    void Awake() override;
    void ShowValue() override;
};
