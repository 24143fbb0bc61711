#pragma once
// A number box between a minus and a plus button; typing a number sets it too.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class UIInputCounter : public engine::Component {
public:
    using CounterUpdateEvent = engine::UiEvent<int>;

    int min = 0;
    int max = 9999;
    engine::Handle<engine::InputField> numberField;
    engine::Handle<engine::Button> buttonLeft;
    engine::Handle<engine::Button> buttonRight;
    CounterUpdateEvent onCounterChange;

    int counter() const { return _counter; }
    // Not clamped; a change is shown and raised.
    void SetCounter(int value);
    void AddCount();
    void SubCount();
    // Whatever is not a whole number reads as 0; the result is clamped.
    void OnEditCounter(const std::string& text);
    void UpdateCounter();

protected:
    void Awake() override;

private:
    int _counter = 0;
};
