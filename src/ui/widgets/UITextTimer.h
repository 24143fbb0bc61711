#pragma once
// A label that counts down and shows the time left in one of five formats.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UITextTimer : public engine::Component {
public:
    enum class TIMER_TYPE { INTER = 0, PERCENTAGE = 1, TIMER_MINUTE = 2, TIMER_SECOND = 3, TIMER_MS = 4 };

    engine::Handle<engine::Text> textLabel;
    std::string finishLabelString;
    TIMER_TYPE timeType = TIMER_TYPE::TIMER_SECOND;
    std::string timerTag;
    float timer = 0;
    float targetTimer = 9.9f;
    bool isPause = true;
    engine::UiEvent<> finishEvents;
    bool activeAtStart = false;

    void StartTimer(float timeSecond, const std::string& finishText, const std::string& tag);
    void StopTimer(bool forceTrigger);
    // The part of the time already run, 0..1.
    float getPercentage() const;

    // The first timer with this tag on `obj` or its active descendants.
    static UITextTimer* Find(const engine::GameObject& obj, const std::string& tag);
    // "ms": hh:mm:ss:ms, "min": hh:mm, anything else hh:mm:ss.
    static std::string ParseTimeStamp(float timeStamp, const std::string& timerUnit);

protected:
    void Awake() override;
    void Update() override;
};
