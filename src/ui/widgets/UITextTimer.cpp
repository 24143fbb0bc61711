/*
 * Runs a countdown and writes the time left to a label. StartTimer loads the time and clears the
 * pause; Update then subtracts the frame time until it reaches zero, pauses the timer and fires
 * finishEvents. StopTimer pauses early and fires the same event only on request.
 */
#include "ui/widgets/UITextTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Puts a single zero before values from 0 up to but not including the limit: with limit 10, 7
// becomes 07 and 12 stays.
std::string Lead(long long v, long long below) {
    std::string s = std::to_string(v);
    return v >= 0 && v < below ? "0" + s : s;
}

// Searches depth first, an object's own timers before its children's; an inactive child is skipped
// with everything below it.
UITextTimer* FindIn(const GameObject& obj, const std::string& tag) {
    for (auto* t : obj.GetComponents<UITextTimer>())
        if (t->timerTag == tag) return t;
    for (Transform* child : obj.transform().GetChildren())
        if (child->gameObject().activeSelf())
            if (auto* found = FindIn(child->gameObject(), tag)) return found;
    return nullptr;
}

}  // namespace

std::string UITextTimer::ParseTimeStamp(float timeStamp, const std::string& timerUnit) {
    // In single precision, as the time is kept: 3725.4 s reads as 400 ms, not 399.
    const float t = timeStamp;
    const auto ms = static_cast<long long>(std::floor(std::fmod(t * 1000.0f, 1000.0f)));
    const auto s = static_cast<long long>(std::floor(std::fmod(t, 60.0f)));
    const auto m = static_cast<long long>(std::floor(std::fmod(t / 60.0f, 60.0f)));
    // Hours wrap after a day, so 90000 s shows 01; 3725.4 s gives 1 hour, 2 minutes and 5 seconds.
    const auto h = static_cast<long long>(std::floor(std::fmod(t / 3600.0f, 24.0f)));
    const std::string hh = Lead(h, 10), mm = Lead(m, 10), ss = Lead(s, 10);
    if (timerUnit == "ms") return hh + ":" + mm + ":" + ss + ":" + Lead(ms, 100);
    if (timerUnit == "min") return hh + ":" + mm;
    return hh + ":" + mm + ":" + ss;
}

UITextTimer* UITextTimer::Find(const GameObject& obj, const std::string& tag) { return FindIn(obj, tag); }

void UITextTimer::Awake() {
    if (!textLabel) textLabel = GetComponent<Text>();
    // The empty tag leaves timerTag as it was set.
    if (activeAtStart) StartTimer(targetTimer, finishLabelString, "");
}

void UITextTimer::StartTimer(float timeSecond, const std::string& finishText, const std::string& tag) {
    if (!tag.empty()) timerTag = tag;
    if (!finishText.empty()) finishLabelString = finishText;
    timer = targetTimer = timeSecond;
    isPause = false;
}

void UITextTimer::StopTimer(bool forceTrigger) {
    isPause = true;
    if (forceTrigger) finishEvents.Invoke();
}

float UITextTimer::getPercentage() const {
    // Avoids dividing by zero: a timer with no length counts as fully run.
    if (targetTimer == 0) return 1.0f;
    return std::clamp(1 - timer / targetTimer, 0.0f, 1.0f);
}

void UITextTimer::Update() {
    if (isPause) return;
    timer -= Time::deltaTime();
    if (timer <= 0) {
        // Paused before the event, so a listener that calls StartTimer leaves the new countdown
        // running.
        isPause = true;
        finishEvents.Invoke();
        return;
    }
    Text* label = textLabel.get();
    if (label == nullptr) return;
    switch (timeType) {
        case TIMER_TYPE::INTER: label->SetText(std::to_string(static_cast<long long>(std::nearbyint(timer)))); break;
        case TIMER_TYPE::PERCENTAGE:
            label->SetText(std::to_string(static_cast<int>(std::floor(getPercentage() * 100))) + "%");
            break;
        case TIMER_TYPE::TIMER_MINUTE: label->SetText(ParseTimeStamp(timer, "min")); break;
        case TIMER_TYPE::TIMER_SECOND: label->SetText(ParseTimeStamp(timer, "sec")); break;
        case TIMER_TYPE::TIMER_MS: label->SetText(ParseTimeStamp(timer, "ms")); break;
    }
}
