#include "ui/widgets/UIInputCounter.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

using namespace engine;

void UIInputCounter::Awake() {
    if (Button* b = buttonLeft.get()) b->onClick().AddListener([this] { SubCount(); });
    if (Button* b = buttonRight.get()) b->onClick().AddListener([this] { AddCount(); });
    if (InputField* f = numberField.get())
        f->onEndEdit().AddListener([this](const std::string& text) { OnEditCounter(text); });
    UpdateCounter();
}

void UIInputCounter::SetCounter(int value) {
    if (value == _counter) return;
    _counter = value;
    UpdateCounter();
    onCounterChange.Invoke(value);
}

void UIInputCounter::AddCount() { SetCounter(std::clamp(_counter + 1, min, std::max(min, max))); }

void UIInputCounter::SubCount() { SetCounter(std::clamp(_counter - 1, min, std::max(min, max))); }

void UIInputCounter::OnEditCounter(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) v = 0;
    SetCounter(std::clamp(v, min, std::max(min, max)));
}

void UIInputCounter::UpdateCounter() {
    if (InputField* f = numberField.get()) f->SetTextWithoutNotify(std::to_string(_counter));
}
