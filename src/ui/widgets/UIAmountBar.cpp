/*
 * Drives one child switcher for the slots present and one for the slots filled, from clamped
 * counts; an unchanged count touches nothing.
 */
#include "ui/widgets/UIAmountBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UISwitchChild.h"

using namespace engine;

void UIAmountBar::SetMaxCount(int value) {
    // The inner max keeps the upper bound from falling below 0, which clamp requires.
    value = std::clamp(value, 0, std::max(0, maxCountLimit));
    if (value == _maxCount) return;
    _maxCount = value;
    if (UISwitchChild* s = amountSwitchChild.get()) s->SetIndex(value);
    // With the default sizes, 3 slots give 100 + 40 * 3 = 220.
    if (auto* r = GetComponent<RectTransform>())
        r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, minWidth + offsetWidth * value);
}

void UIAmountBar::SetCurCount(int value) {
    value = std::clamp(value, 0, _maxCount);
    if (value == _curCount) return;
    _curCount = value;
    if (UISwitchChild* s = indexSwitchChild.get()) s->SetIndex(value);
}

Vector3 UIAmountBar::GetChildPosition(int index) const {
    const UISwitchChild* s = amountSwitchChild.get();
    return s ? s->GetChildPosition(index) : Vector3{};
}
