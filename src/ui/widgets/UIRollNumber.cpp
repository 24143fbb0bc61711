#include "ui/widgets/UIRollNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Halves to the even neighbour; never "-0".
std::string RoundedEven(double v) {
    double r = std::nearbyint(v) + 0.0;
    if (r == 0) r = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
}

std::string Pad2(long long v) {
    std::string s = std::to_string(v);
    return v >= 0 && v <= 9 ? "0" + s : s;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string UIRollNumber::Fixed(double value, int decimals, bool grouped) {
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // The exact decimal expansion, rounded as written: halves go away from zero.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals + 30, std::fabs(value));
    std::string s = buf;
    const size_t dot = s.find('.');
    std::string digits = s.substr(0, dot) + s.substr(dot + 1, decimals);
    const bool up = s[dot + 1 + decimals] >= '5';
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i];
        }
    }
    std::string whole = digits.substr(0, digits.size() - decimals);
    const std::string frac = digits.substr(digits.size() - decimals);
    if (grouped) whole = Grouped(whole);
    std::string out = decimals > 0 ? whole + "." + frac : whole;
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    return value < 0 && !zero ? "-" + out : out;
}

std::string UIRollNumber::ParseTimer(float timer, bool isFullTimer) {
    const double v = timer;
    const auto h = static_cast<long long>(std::floor(v / 3600));
    const auto m = static_cast<long long>(std::floor(std::fmod(v, 3600) / 60));
    const auto s = static_cast<long long>(std::floor(std::fmod(v, 60)));
    if (isFullTimer) return std::to_string(h) + ":" + Pad2(m) + ":" + Pad2(s);
    return Pad2(h * 60 + m) + ":" + Pad2(s);
}

std::string UIRollNumber::Format(float value, VALUE_TYPE type) {
    const double v = value;
    switch (type) {
        case VALUE_TYPE::INTEGER: return RoundedEven(v);
        case VALUE_TYPE::FIXED_2: return Fixed(v, 2);
        case VALUE_TYPE::TIMER: return ParseTimer(value, false);
        case VALUE_TYPE::TIMER_FULL: return ParseTimer(value, true);
        case VALUE_TYPE::PERCENTAGE: return RoundedEven(v * 100) + "%";
        case VALUE_TYPE::KMBT_FIXED2:
            if (value >= std::numeric_limits<float>::max()) return "MAX";
            if (v >= 1e12) return Fixed(v / 1e12, 2) + "T";
            if (v >= 1e9) return Fixed(v / 1e9, 2) + "B";
            if (v >= 1e6) return Fixed(v / 1e6, 2) + "M";
            if (v >= 1e3) return Fixed(v / 1e3, 2) + "K";
            return RoundedEven(v);
        case VALUE_TYPE::THOUSAND_SEPARATOR: return Fixed(v, 0, true);
        case VALUE_TYPE::FIXED_1: return Fixed(v, 1);
        case VALUE_TYPE::CUSTOMER: return "";
    }
    return "";
}

void UIRollNumber::Awake() {
    if (!textLabel) textLabel = GetComponent<Text>();
    UIRollValue::Awake();
}

void UIRollNumber::ForceSetValue(float v) {
    Stop();
    value = _targetValue = v;
    Scroll();
    ShowValue();
}

void UIRollNumber::ShowValue() {
    Text* label = textLabel.get();
    if (label == nullptr || valueType == VALUE_TYPE::CUSTOMER) return;
    std::string text = Format(value, valueType);
    if (formatTemplate.find(REPLACE_STRING) != std::string::npos) {
        std::string out;
        const std::string key = REPLACE_STRING;
        size_t from = 0;
        for (size_t at; (at = formatTemplate.find(key, from)) != std::string::npos; from = at + key.size())
            out += formatTemplate.substr(from, at - from) + text;
        text = out + formatTemplate.substr(from);
    }
    if (value >= 0 && showPlusSymbol) text = "+" + text;
    if (label->text() != text) label->SetText(text);
}
